// Random sequences of typing, deleting, moving, selecting, clipboard, undo and
// input-method commits, run on the layer's field and on a plain QLineEdit
// holding the same text, short and long, from a caret or a selection placed
// anywhere in it (and placed again now and then, nothing selected as often as
// not); after every step both must hold the same text, caret and selection. Undo is the one place
// they differ by design: the field's is held against a model of the classic one-level undo. A
// failing sequence is shrunk to a minimal one before it is reported.
//
// Fixed seeds keep the run the same every time. OHMKIT_EDIT_SEQUENCES sets
// how many sequences each seed runs (a longer run on demand).

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <cstdlib>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "forms/testing.h"
#include "test_window.h"

namespace {

enum class OpKind {
    Type,     // a key with text
    Commit,   // an input method's commit
    Key,      // a key without text
    Select,   // a selection set by the program
    Paste,    // Shift+Insert of a short clipboard text
    Undo,     // Ctrl+Z
    WordCut,  // Ctrl+Backspace or Ctrl+Delete
};

struct Op {
    OpKind kind;
    QString text{};
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    int from = 0;  // Select: anchor and cursor, as fractions of the text in 1/1000
    int to = 0;
};

std::string Describe(const Op& op) {
    std::ostringstream out;
    const auto codes = [](const QString& text) {
        std::ostringstream hex;
        for (const char32_t c : text.toUcs4()) {
            hex << " U+" << std::hex << std::uppercase << static_cast<unsigned>(c);
        }
        return hex.str();
    };
    switch (op.kind) {
        case OpKind::Type:
            out << "type" << codes(op.text);
            break;
        case OpKind::Commit:
            out << "commit" << codes(op.text);
            break;
        case OpKind::Key:
        case OpKind::WordCut:
            out << "key " << QKeySequence(op.key | op.modifiers).toString().toStdString();
            break;
        case OpKind::Select:
            out << "select " << op.from << "/1000 to " << op.to << "/1000";
            break;
        case OpKind::Paste:
            out << "paste" << codes(op.text);
            break;
        case OpKind::Undo:
            out << "undo";
            break;
    }
    return out.str();
}

// Characters of the scripts a pupil may meet, with the hard cases of
// clusters, joiners and direction.
const std::vector<QString>& Alphabet() {
    static const std::vector<QString> alphabet = {
        "a",          "b",          "Z",          "7",          ",",          ".",      " ",
        " ",          "-",          "(",          "ж",          "Ы",          "е",      "\u0301",
        "\u0308",     "\u200D",     "\u200C",     "\u05D0",     "\u05D1",     "\u0627", "\u0644",
        "\U0001F600", "\U0001F468", "\U0001F469", "\U0001F1F7", "\U0001F1FA", "\u0915", "\u094D",
    };
    return alphabet;
}

// A caret or selection placed anywhere, nothing selected as often as not.
Op RandomPlace(std::mt19937& random) {
    const int from = static_cast<int>(random() % 1001);
    const int to = random() % 2 == 0 ? from : static_cast<int>(random() % 1001);
    return {OpKind::Select, {}, Qt::Key_unknown, {}, from, to};
}

std::vector<Op> RandomSequence(std::mt19937& random, int length) {
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const auto someText = [&](int most) {
        QString text;
        for (int i = 1 + pick(most); i > 0; --i) {
            text += Alphabet()[static_cast<std::size_t>(pick(static_cast<int>(Alphabet().size())))];
        }
        return text;
    };
    static const std::pair<Qt::Key, Qt::KeyboardModifiers> kKeys[] = {
        {Qt::Key_Left, Qt::NoModifier},
        {Qt::Key_Right, Qt::NoModifier},
        {Qt::Key_Left, Qt::ShiftModifier},
        {Qt::Key_Right, Qt::ShiftModifier},
        {Qt::Key_Left, Qt::ControlModifier},
        {Qt::Key_Right, Qt::ControlModifier},
        {Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier},
        {Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier},
        {Qt::Key_Home, Qt::NoModifier},
        {Qt::Key_End, Qt::ShiftModifier},
        {Qt::Key_Backspace, Qt::NoModifier},
        {Qt::Key_Delete, Qt::NoModifier},
        {Qt::Key_Delete, Qt::ShiftModifier},    // cut
        {Qt::Key_Insert, Qt::ControlModifier},  // copy
        {Qt::Key_A, Qt::ControlModifier},
    };
    // Each sequence starts anywhere in the text, not only at its start.
    std::vector<Op> ops{RandomPlace(random)};
    for (int i = 1; i < length; ++i) {
        switch (pick(12)) {
            case 0:
            case 1:
            case 2:
                ops.push_back({OpKind::Type, someText(1)});
                break;
            case 3:
                ops.push_back({OpKind::Commit, someText(4)});
                break;
            case 4:
            case 5:
            case 6: {
                const auto& [key, modifiers] = kKeys[pick(static_cast<int>(std::size(kKeys)))];
                ops.push_back({OpKind::Key, {}, key, modifiers});
                break;
            }
            case 7:
                ops.push_back(RandomPlace(random));
                break;
            case 8:
                ops.push_back({OpKind::Paste, someText(5)});
                break;
            case 9:
            case 10:
                ops.push_back({OpKind::Undo});
                break;
            default:
                ops.push_back({OpKind::WordCut,
                               {},
                               pick(2) == 0 ? Qt::Key_Backspace : Qt::Key_Delete,
                               Qt::ControlModifier});
        }
    }
    return ops;
}

struct State {
    QString text;
    int cursor;
    int anchor;
    bool operator==(const State&) const = default;
};

State StateOf(const QLineEdit& field) {
    const int cursor = field.cursorPosition();
    int anchor = cursor;
    if (field.hasSelectedText()) {
        anchor = cursor == field.selectionStart() ? field.selectionEnd() : field.selectionStart();
    }
    return {field.text(), cursor, anchor};
}

void Select(QLineEdit& field, const State& state) {
    if (state.anchor == state.cursor) {
        field.setCursorPosition(state.cursor);
    } else {
        field.setSelection(state.anchor, state.cursor - state.anchor);
    }
}

// Two texts of thousands of characters said in a line: where they part, and
// a few characters of each from there.
std::string TextsCompared(const QString& field, const QString& expected) {
    if (field == expected) {
        return "the same text of " + std::to_string(field.size()) + " characters";
    }
    qsizetype at = 0;
    while (at < field.size() && at < expected.size() && field[at] == expected[at]) {
        ++at;
    }
    const qsizetype from = std::max<qsizetype>(0, at - 10);
    const auto piece = [&](const QString& text) {
        return (from > 0 ? "..." : "") + text.mid(from, 30).toStdString() +
               (from + 30 < text.size() ? "..." : "");
    };
    return "field text of " + std::to_string(field.size()) + " characters, expected " +
           std::to_string(expected.size()) + "; from character " + std::to_string(at) +
           " on the field holds \"" + piece(field) + "\", expected \"" + piece(expected) + "\"";
}

void SetState(QLineEdit& field, const State& state) {
    field.setText(state.text);
    Select(field, state);
}

// What the classic field's one level of undo holds: the states before and
// after the last change, which a run of typing with no caret move in
// between extends; undoing swaps them.
struct UndoModel {
    std::optional<State> before;
    State after{};
    bool runOpen = false;

    // `inserts`: the step puts text in, which over a selection is a change
    // even when the text comes out the same.
    void Step(const State& was, const State& now, bool typing, bool inserts) {
        if (now.text != was.text || (inserts && was.cursor != was.anchor)) {
            if (!(typing && runOpen && before)) {
                before = was;
            }
            after = now;
            runOpen = typing;
        } else if (now.cursor != was.cursor || now.anchor != was.anchor) {
            runOpen = false;
        }
    }
};

class EditDifferential : public TestFormTest {
protected:
    void SetUp() override {
        TestFormTest::SetUp();
        form->Edit1->OnKeyPress = nullptr;
        reference.setMaxLength(INT_MAX);
    }
    QLineEdit& Field() { return *static_cast<QLineEdit*>(form->Edit1->Widget()); }

    void SendKey(QLineEdit& target, const Op& op, bool field) {
        if (field) {
            QTest::sendKeyEvent(QTest::Click, form->Widget()->windowHandle(), op.key, op.text,
                                op.modifiers);
        } else {
            QTest::sendKeyEvent(QTest::Click, &target, op.key, op.text, op.modifiers);
        }
    }

    void Apply(QLineEdit& target, const Op& op, bool field) {
        const int size = static_cast<int>(target.text().size());
        switch (op.kind) {
            case OpKind::Type:
                SendKey(target, {op.kind, op.text, Qt::Key_unknown}, field);
                break;
            case OpKind::Commit: {
                QInputMethodEvent commit;
                commit.setCommitString(op.text);
                QApplication::sendEvent(&target, &commit);
                break;
            }
            case OpKind::Key:
                SendKey(target, op, field);
                break;
            case OpKind::Select: {
                int anchor = static_cast<int>(static_cast<qint64>(size) * op.from / 1000);
                int cursor = static_cast<int>(static_cast<qint64>(size) * op.to / 1000);
                // Never inside a surrogate pair, where the program would not put it either.
                for (int* at : {&anchor, &cursor}) {
                    if (*at > 0 && *at < size && target.text()[*at].isLowSurrogate()) {
                        --*at;
                    }
                }
                Select(target, {target.text(), cursor, anchor});
                break;
            }
            case OpKind::Paste:
                QApplication::clipboard()->setText(op.text);
                SendKey(target, {op.kind, {}, Qt::Key_Insert, Qt::ShiftModifier}, field);
                break;
            case OpKind::Undo:
                break;
            case OpKind::WordCut:
                if (field) {
                    SendKey(target, op, true);
                } else {
                    // The rule the field keeps at every Qt version: Qt's own
                    // field of 6.4 moves the same way, but deletes the next
                    // character when the move selects nothing. A held
                    // selection the move would undo goes as it stands.
                    const State held = StateOf(target);
                    if (op.key == Qt::Key_Backspace) {
                        target.cursorWordBackward(true);
                    } else {
                        target.cursorWordForward(true);
                    }
                    if (!target.hasSelectedText() && held.anchor != held.cursor) {
                        Select(target, held);
                    }
                    if (target.hasSelectedText()) {
                        target.del();
                    }
                }
                break;
        }
    }

    // Runs `ops` from `start`; returns a description of the first step after
    // which the field differs, or nothing.
    std::optional<std::string> Run(const QString& start, const std::vector<Op>& ops) {
        form->Edit1->SetText(start.toStdString());
        form->Edit1->SetFocus();
        Field().setCursorPosition(0);
        SetState(reference, StateOf(Field()));
        UndoModel model;
        for (std::size_t i = 0; i < ops.size(); ++i) {
            const Op& op = ops[i];
            const State was = StateOf(Field());
            std::optional<State> expected;
            if (op.kind == OpKind::Undo) {
                if (model.before) {
                    expected = *model.before;
                    std::swap(*model.before, model.after);
                } else {
                    expected = was;
                }
                model.runOpen = false;
                PressUndo();
            } else {
                Apply(Field(), op, true);
                const QString fieldCopy = QApplication::clipboard()->text();
                Apply(reference, op, false);
                if (QApplication::clipboard()->text() != fieldCopy) {
                    return "after step " + std::to_string(i + 1) + " the copies differ";
                }
                expected = StateOf(reference);
                const bool typing = op.kind == OpKind::Type || op.kind == OpKind::Commit;
                model.Step(was, *expected, typing, typing || op.kind == OpKind::Paste);
            }
            const State now = StateOf(Field());
            if (now != *expected) {
                std::ostringstream out;
                out << "after step " << i + 1 << ": field cursor " << now.cursor << " anchor "
                    << now.anchor << ", expected cursor " << expected->cursor << " anchor "
                    << expected->anchor << "; " << TextsCompared(now.text, expected->text);
                return out.str();
            }
            if (op.kind == OpKind::Undo) {
                SetState(reference, now);
            }
        }
        return std::nullopt;
    }

    void PressUndo() {
        QTest::sendKeyEvent(QTest::Click, form->Widget()->windowHandle(), Qt::Key_Z, QString(),
                            Qt::ControlModifier);
    }

    // Drops steps while the sequence still fails, until none can go.
    std::vector<Op> Shrink(const QString& start, std::vector<Op> ops) {
        for (bool shorter = true; shorter;) {
            shorter = false;
            for (std::size_t i = 0; i < ops.size(); ++i) {
                std::vector<Op> fewer = ops;
                fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
                if (Run(start, fewer)) {
                    ops = std::move(fewer);
                    shorter = true;
                    break;
                }
            }
        }
        return ops;
    }

    QLineEdit reference;
};

int SequencesPerSeed() {
    const char* asked = std::getenv("OHMKIT_EDIT_SEQUENCES");
    return asked != nullptr ? std::max(1, std::atoi(asked)) : 10;
}

TEST_F(EditDifferential, EveryStepEndsAsInQtsOwnFieldWithOneLevelUndo) {
    QString tail;
    while (tail.size() < 4200) {
        tail += " Закон Ома, ток I = U/R. \u05E9\u05DC\u05D5\u05DD 12,5";
    }
    const QString starts[] = {"", "abc def", QString::fromUtf8("Закон Ома 12,5 "),
                              QString::fromUtf8("\u05D0\u05D1 \u05D2 7")};
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        std::mt19937 random(seed);
        for (int sequence = 0; sequence < SequencesPerSeed(); ++sequence) {
            const QString& begin = starts[(seed + static_cast<unsigned>(sequence)) % 4];
            const std::vector<Op> ops = RandomSequence(random, 12);
            for (const QString& start : {begin, begin + tail}) {
                if (!Run(start, ops)) {
                    continue;
                }
                const std::vector<Op> minimal = Shrink(start, ops);
                std::string steps;
                for (const Op& op : minimal) {
                    steps += "\n  " + Describe(op);
                }
                ADD_FAILURE() << "seed " << seed << ", sequence " << sequence << ", "
                              << start.size() << " characters \"" << start.left(20).toStdString()
                              << "...\": " << *Run(start, minimal) << steps;
                return;
            }
        }
    }
}

}  // namespace
