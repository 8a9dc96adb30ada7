/*
 * Converts between UTF-8 and QString; the length is passed along, so a null byte does not end the
 * text.
 */
#pragma once
#include <QString>
#include <string>
#include <string_view>

namespace forms {

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToStdString(const QString& text) {
    return text.toStdString();
}

}  // namespace forms
