/*
 * Turns a program's file path into a title: the part after the last slash and before the first
 * dot, with all but its first character in lower case.
 */
#include <QString>
#include <string>
#include <string_view>

#include "forms/application.h"
#include "text/qt_text.h"

std::string ProgramTitle(std::string_view programFile) {
    const auto slash = programFile.find_last_of('/');
    std::string_view name =
        slash == std::string_view::npos ? programFile : programFile.substr(slash + 1);
    // Cuts at the first dot, so `/opt/MATH.v2.exe` gives `Math`; a name that starts with a dot
    // comes out empty.
    name = name.substr(0, name.find('.'));
    const QString title = forms::ToQString(name);
    if (title.isEmpty()) {
        return {};
    }
    // The first character stays as it is, surrogate pairs included.
    const qsizetype first = title.at(0).isHighSurrogate() && title.size() > 1 ? 2 : 1;
    return (title.left(first) + title.mid(first).toLower()).toStdString();
}
