/*
 * Runs ProgramTitle over names and full paths: folders are dropped, points in them included, then
 * everything from the first point of the file name on, so a name that begins with one gives an
 * empty title.
 */
#include <gtest/gtest.h>

#include "forms/application.h"

TEST(ProgramTitle, IsTheFileNameCutBeforeTheFirstPointWithLaterLettersInLowerCase) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"voltquiz", "voltquiz"},
        {"VoltQuiz.exe", "Voltquiz"},
        {"wire.calc", "wire"},
        {"wire.calc.bin", "wire"},
        {"/usr/bin/Volt.Quiz.Exe", "Volt"},
        {"wirecalc..", "wirecalc"},
        {"/usr/bin/wirecalc", "wirecalc"},
        {"/opt/My.Dir/ТЕСТ.bin", "Тест"},
        {"vQUIZ", "vquiz"},
        {".hidden", ""},
    };
    for (const auto& [file, title] : cases) {
        EXPECT_EQ(ProgramTitle(file), title) << file;
    }
}
