// Prints, one line of tab-separated fields each, what a screen reader must say
// on the pupil's road through both programs, taken from the programs' own
// tables, so that the spoken-road walk follows any change of a text:
//   page NAME QUESTION BUTTON OPTION... voltquiz, in page order
//   result PERCENT GRADE VERDICT        after the last option of every page
//   mode SWITCH CAPTION1 CAPTION2 CAPTION3 RESULT ZERO-MESSAGE
//                                       wirecalc, in switch order; RESULT is
//                                       heard for the fields 5, 2 and 2
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "voltquiz/core/question_bank.h"
#include "voltquiz/core/score_quiz.h"
#include "voltquiz/windows/question_page_layout.h"
#include "wirecalc/core/calc_mode.h"
#include "wirecalc/core/calculation.h"
#include "wirecalc/windows/unit_words.h"

namespace {

void PrintLine(const std::vector<std::string>& fields) {
    std::string line;
    for (const std::string& field : fields) {
        line += (line.empty() ? "" : "\t") + field;
    }
    std::puts(line.c_str());
}

std::string Of(std::string_view text) {
    return std::string(text);
}

}  // namespace

int main() {
    const auto& bank = QuestionBank();
    const auto& layouts = QuestionPageLayouts();
    std::array<std::int32_t, 10> lastOptions{};
    for (std::size_t page = 0; page < bank.size(); ++page) {
        const Question& question = bank[page];
        // The page's question is heard with the figure's words, as its label says it.
        std::string heard = question.Text;
        if (!layouts[page].FigureWords.empty()) {
            heard += ". " + Of(layouts[page].FigureWords);
        }
        const QuestionPageLayout& layout = layouts[page];
        std::vector<std::string> fields{
            "page", "Вопрос " + question.PageCaption, heard,
            Of(layout.ButtonSpokenName.empty() ? layout.ButtonCaption : layout.ButtonSpokenName)};
        fields.insert(fields.end(), question.Options.begin(), question.Options.end());
        PrintLine(fields);
        lastOptions[page] = static_cast<std::int32_t>(question.Options.size()) - 1;
    }
    const QuizResult result = ScoreQuiz(lastOptions);
    PrintLine({"result", result.PercentText, result.GradeText, result.VerdictText});
    for (const CalcMode mode :
         {CalcMode::Resistivity, CalcMode::Length, CalcMode::Area, CalcMode::Resistance}) {
        const ModeRecord& record = ModeRecordOf(mode);
        const CalcOutcome outcome = Compute(mode, "5", "2", "2");
        PrintLine({"mode", Of(record.SwitchCaption), Of(record.FieldCaptions[0]),
                   Of(record.FieldCaptions[1]), Of(record.FieldCaptions[2]),
                   outcome.Text + " " + Of(ResultUnitWordsOf(mode)), Of(record.ZeroMessage)});
    }
    return 0;
}
