/*
 * Keeps the steps as a table of closures and runs them one after another on a single field. Each
 * try refills the field through the caller's `setText`, lets the step prepare the cursor,
 * selection or clipboard, drains the pending events, and then times the action alone. Because of
 * the refill, a step does not depend on the edits of the one before it, and new steps can be added
 * to the table in any position.
 */
#pragma once
// Every kind of step a pupil takes in a field holding a very long text, each
// timed with the repaint it causes: keystrokes at the end and in the middle,
// character and word moves across the whole text, selections, clicks, copy
// and paste of 1 MB, word deletes, undo and redo. Prints "name value unit"
// lines, one per step: the slowest of a few tries.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "long_text_probe.h"

namespace bench {

// One row of the table. Name becomes part of the printed line, so it should stay free of spaces.
struct EditStep {
    const char* Name;
    std::function<void(QLineEdit&)> Prepare;  // untimed, before each try
    std::function<void(QLineEdit&)> Take;
};

inline void At(QLineEdit& field, qsizetype position) {
    // QLineEdit counts positions in int, so the position must fit one.
    field.setCursorPosition(static_cast<int>(position));
}

// Builds the table. `typed` must not be empty, because its first character is taken to fill the
// pasted text.
inline std::vector<EditStep> EditSteps(const QString& typed) {
    const auto middle = [](QLineEdit& field) { At(field, field.text().size() / 2); };
    const auto end = [](QLineEdit& field) { field.end(false); };
    const auto start = [](QLineEdit& field) { field.home(false); };
    const auto key = [](Qt::Key pressed, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                        QString text = {}) {
        // Captures by copy, since the returned closure outlives this call and its parameters.
        return [=](QLineEdit& field) { Key(&field, pressed, modifiers, text); };
    };
    const auto megabyteSelected = [](QLineEdit& field) {
        // Starting from the middle, the selection reaches its full million characters only if the
        // text holds at least two million.
        field.setSelection(static_cast<int>(field.text().size() / 2), 1'000'000);
    };
    const QString megabyte(1'000'000, typed.front());
    return {
        {"type_at_end", end, key(Qt::Key_unknown, {}, typed)},
        {"type_in_middle", middle, key(Qt::Key_unknown, {}, typed)},
        {"comma_in_middle", middle, key(Qt::Key_Comma, {}, ",")},
        {"backspace_at_end", end, key(Qt::Key_Backspace, {}, "\b")},
        {"delete_in_middle", middle, key(Qt::Key_Delete)},
        {"left_at_end", end, key(Qt::Key_Left)},
        {"right_in_middle", middle, key(Qt::Key_Right)},
        {"home", end, key(Qt::Key_Home)},
        {"end", start, key(Qt::Key_End)},
        {"word_right_across_all", start, key(Qt::Key_Right, Qt::ControlModifier)},
        {"word_left_across_all", end, key(Qt::Key_Left, Qt::ControlModifier)},
        {"select_to_end", start, key(Qt::Key_End, Qt::ShiftModifier)},
        {"select_word_right_across_all", start,
         key(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier)},
        {"select_all", start, key(Qt::Key_A, Qt::ControlModifier, QString(QChar(1)))},
        {"click", end,
         [](QLineEdit& field) {
             QTest::mouseClick(&field, Qt::LeftButton, {}, field.rect().center());
         }},
        {"double_click", start,
         [](QLineEdit& field) {
             QTest::mouseDClick(&field, Qt::LeftButton, {}, field.rect().center());
         }},
        {"copy_1mb", megabyteSelected, key(Qt::Key_Insert, Qt::ControlModifier)},
        {"paste_1mb_in_middle",
         [=](QLineEdit& field) {
             // Filling the clipboard belongs to the preparation, so the timed part is the paste
             // alone.
             QApplication::clipboard()->setText(megabyte);
             At(field, field.text().size() / 2);
         },
         key(Qt::Key_Insert, Qt::ShiftModifier)},
        {"undo_paste",
         [=](QLineEdit& field) {
             QApplication::clipboard()->setText(megabyte);
             At(field, field.text().size() / 2);
             // The paste happens here, untimed, so that there is something to undo and the
             // measurement covers just the undo.
             Key(&field, Qt::Key_Insert, Qt::ShiftModifier);
         },
         key(Qt::Key_Z, Qt::ControlModifier, QString(QChar(26)))},
        {"cut_1mb", megabyteSelected, key(Qt::Key_Delete, Qt::ShiftModifier)},
        {"type_over_1mb", megabyteSelected, key(Qt::Key_unknown, {}, typed)},
        {"word_delete_at_end", end, key(Qt::Key_Delete, Qt::ControlModifier)},
        {"word_backspace_in_middle", middle, key(Qt::Key_Backspace, Qt::ControlModifier)},
    };
}

// Runs every step on `field` holding `text`, printing "<prefix>_<step>_ms".
inline void TimeEditSteps(QLineEdit& field, const QString& text, const QString& typed,
                          const char* prefix, const std::function<void(const QString&)>& setText) {
    // Focus is set once, ahead of the measurements.
    field.setFocus();
    for (const EditStep& step : EditSteps(typed)) {
        double slowest = 0;
        for (int attempt = 0; attempt < 3; ++attempt) {
            // The text has to be set before Prepare, which computes positions from its length and
            // would lose its cursor or selection to a later refill.
            setText(text);
            step.Prepare(field);
            // Handles the events that the refill and the preparation left queued, which would
            // otherwise be able to count towards the step.
            QApplication::processEvents();
            // Keeps the worst try: 3.1, 9.4 and 2.8 ms print as 9.4.
            slowest = std::max(slowest, TimedMs([&] { step.Take(field); }));
        }
        std::printf("%s_%s_ms %.1f\n", prefix, step.Name, slowest);
        // Flushing after each line lets finished results through even if a later step hangs or
        // crashes.
        std::fflush(stdout);
    }
}

}  // namespace bench
