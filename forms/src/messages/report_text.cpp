/*
 * Assembles the report as UTF-8 bytes around the isolated quote, then converts it to Qt's string.
 */
#include "messages/report_text.h"

#include <algorithm>

#include "forms/text_direction.h"
#include "text/qt_text.h"

namespace forms {

QString ReportText(const FailureMessage& message) {
    const std::string_view text = message.Text;
    // Clamped so that substr cannot throw: in a text of 10 bytes, start 8 and length 5 give length
    // 2.
    const std::size_t start = std::min(message.QuoteStart, text.size());
    const std::size_t length = std::min(message.QuoteLength, text.size() - start);
    std::string shown;
    if (length == 0) {
        shown = text;
    } else {
        shown.append(text.substr(0, start))
            .append(Isolated(text.substr(start, length)))
            .append(text.substr(start + length));
    }
    // Unsigned, so that bytes of non-ASCII letters compare above the full stop.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') {
        shown += '.';
    }
    QString report = ToQString(shown);
    report.replace(QChar(u'\0'), QChar(0x2400));
    return report;
}

}  // namespace forms
