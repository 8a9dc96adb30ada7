/*
 * Checks the message boxes that the application puts up for failures and for ShowMessage. Each
 * test hands AnswerBoxes an action that opens a box and gets back a record of what was seen, so
 * the expectations run after the box has been answered. The number of records is asserted first,
 * because boxes[0] is read straight after. The Reports tests start with a TTestForm already shown
 * by their fixture, while the ReportText tests make a TestApplication of their own, the last one
 * with a ReadFailure hook that says which part of a message is a quote.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "forms/testing.h"
#include "test_window.h"

using forms::testing::AnswerBoxes;
using forms::testing::SeenBox;

using Reports = TestFormTest;

TEST_F(Reports, AFailureInAHandlerBecomesTheStopBoxAndTheProgramGoesOn) {
    std::vector<SeenBox> boxes = AnswerBoxes([&] { forms::testing::Click(form->Inner->Widget()); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Title, app.app.Title());
    EXPECT_EQ(boxes[0].Text, "Сбой в обработчике.");
    EXPECT_TRUE(boxes[0].StopIcon);
    EXPECT_EQ(boxes[0].Buttons, (std::vector<std::string>{"OK"}));
    // A click after the box is answered shows that the window still takes input. The list then
    // holds both clicks in order, so the first was noted although its handler failed.
    forms::testing::Click(form->Button1->Widget());
    EXPECT_EQ(form->events, (std::vector<std::string>{"click Inner", "click Button1"}));
}

TEST(ReportText, AFullStopIsAddedOnlyAfterACharacterSortingAfterIt) {
    TestApplication app;
    // The last character decides. The full stop is 0x2E: a question mark (0x3F) sorts after it and
    // gets one added, a closing bracket (0x29) sorts before it and does not, and a full stop is
    // not after itself, so it is not doubled. An empty message has no last character and stays
    // empty.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Floating point overflow", "Floating point overflow."},
        {"'' is not a valid floating point value", "'' is not a valid floating point value."},
        {"Готово.", "Готово."},
        {"Сколько?", "Сколько?."},
        {"(1+1)", "(1+1)"},
        {"", ""},
    };
    for (const auto& [message, shown] : cases) {
        const std::runtime_error failure(message);  // a lambda cannot capture a binding
        std::vector<SeenBox> boxes = AnswerBoxes([&] { app.app.ShowException(failure); });
        ASSERT_EQ(boxes.size(), 1u) << message;
        EXPECT_EQ(boxes[0].Text, shown) << message;
    }
}

TEST_F(Reports, ShowMessageHasNoIconAndOneOkButton) {
    std::vector<SeenBox> boxes = AnswerBoxes([] { ShowMessage("Введите свое имя"); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Title, app.app.Title());
    EXPECT_EQ(boxes[0].Text, "Введите свое имя");
    EXPECT_FALSE(boxes[0].StopIcon);
    EXPECT_EQ(boxes[0].Buttons, (std::vector<std::string>{"OK"}));
    // Answering the box must not close the window behind it.
    EXPECT_TRUE(form->Visible());
}

// Where the stop icon's red is drawn within `area` of a box's picture.
QRect DrawnRed(const QImage& picture, const QRect& area) {
    QRect red;
    // The area is in widget units but the picture is in device pixels: at a ratio of 2, point (10,
    // 5) is read from pixel (20, 10). The result stays in widget units, so it can be compared with
    // label geometry.
    const qreal scale = picture.devicePixelRatio();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor colour = picture.pixelColor(QPoint(x, y) * scale);
            // White and grey have as much green and blue as red, so they fail this test and do not
            // widen the result.
            if (colour.red() > 150 && colour.green() < 90 && colour.blue() < 90) {
                // Uniting with a null rectangle gives the other one, so the first hit sets the
                // result and a picture without red leaves it null, which the caller checks for.
                red |= QRect(x, y, 1, 1);
            }
        }
    }
    return red;
}

// A report of several lines: each line as its own row under the one before,
// the stop icon beside the first of them, and a box as wide as the widest
// line needs, not as all the lines laid end to end.
TEST_F(Reports, AReportOfSeveralLinesShowsThemUnderTheIconsTopRow) {
    const std::string message =
        "Сбой при расчёте:\nполе 1 пусто\nполе 2 пусто\nполе 3 пусто\nпопробуйте снова";
    // Filled in by the callback below while the box is on screen; a rectangle that is still null
    // afterwards means that its label was not found.
    QRect icon;
    QRect text;
    QRect box;
    int widestLine = 0;
    int lineHeight = 0;
    std::vector<SeenBox> boxes = AnswerBoxes(
        [&] { app.app.ShowException(std::runtime_error(message)); }, 10'000,
        [&](QWidget* shown) {
            box = shown->rect();
            for (const QLabel* label : shown->findChildren<QLabel*>()) {
                if (!label->pixmap().isNull()) {
                    // The whole box is grabbed, and a label's geometry is relative to its parent,
                    // so this fits labels that are direct children of the box.
                    icon = DrawnRed(shown->grab().toImage(), label->geometry());
                } else {
                    text = label->geometry();
                    const QFontMetrics metrics(label->font());
                    lineHeight = metrics.lineSpacing();
                    for (const QString& line : QString::fromStdString(message).split('\n')) {
                        widestLine = std::max(widestLine, metrics.horizontalAdvance(line));
                    }
                }
            }
        });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, message + ".");
    EXPECT_TRUE(boxes[0].StopIcon);
    EXPECT_TRUE(boxes[0].TextWhole) << "every line in view";
    ASSERT_FALSE(icon.isNull()) << "no icon shown";
    ASSERT_FALSE(text.isNull()) << "no text shown";
    EXPECT_GE(text.height(), 5 * lineHeight) << "five lines, one under the other";
    EXPECT_LE(icon.right(), text.left()) << "the icon stands left of the text";
    EXPECT_LE(std::abs(icon.top() - text.top()), lineHeight / 2)
        << "the icon stands beside the first line, at " << icon.top() << " for text at "
        << text.top();
    EXPECT_LE(box.width(), icon.width() + widestLine + 200)
        << "a box of " << box.width() << " px for lines of at most " << widestLine << " px";
}

TEST_F(Reports, AMillionCharacterMessageIsShownWhole) {
    const std::string message(1'000'000, '7');
    std::vector<SeenBox> boxes =
        AnswerBoxes([&] { app.app.ShowException(std::runtime_error(message)); });
    ASSERT_EQ(boxes.size(), 1u);
    // Only the text is compared here; ALongReportKeepsItsTextAndWrapsItSoftly checks the same
    // message for being wholly in view.
    EXPECT_EQ(boxes[0].Text, message + ".");
}

TEST_F(Reports, TheBoxIsCentredOnTheScreenWideEnoughForItsCaptionWithoutMinimiseOrMaximise) {
    std::vector<SeenBox> boxes = AnswerBoxes([] { ShowMessage("Введите свое имя"); });
    ASSERT_EQ(boxes.size(), 1u);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // QRect::center() rounds to whole pixels, so one pixel off in each direction, a sum of 2,
    // still counts as centred.
    EXPECT_LE((boxes[0].Frame.center() - screen.center()).manhattanLength(), 2)
        << "frame at " << boxes[0].Frame.x() << "," << boxes[0].Frame.y();
    QFont caption = QApplication::font();
    caption.setBold(true);
    const int captionWidth =
        QFontMetrics(caption).horizontalAdvance(QString::fromStdString(app.app.Title()));
    constexpr int kMenuAndThreeButtons = 100;
    EXPECT_GE(boxes[0].Frame.width(), captionWidth + kMenuAndThreeButtons);
    EXPECT_FALSE(boxes[0].MinimiseOrMaximise);
}

TEST_F(Reports, TextsWithoutBlanksWrapInsideTheBoxWithEveryCharacterInView) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // One unbroken word, a long word among short ones, and digits with an accent that belongs to
    // the 7 before it. The bytes CC 81 are a single code point, U+0301, so a break counted in
    // bytes could split it.
    const std::vector<std::string> messages{
        std::string(3000, 'W'), "Ошибка: " + std::string(200, 'x') + " в строке",
        std::string(400, '7') + "\xCC\x81" + std::string(400, '7'),  // a combining accent
    };
    for (const std::string& message : messages) {
        std::vector<SeenBox> boxes =
            AnswerBoxes([&] { app.app.ShowException(std::runtime_error(message)); });
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Text, message + ".");
        EXPECT_TRUE(boxes[0].TextWhole) << message.substr(0, 20);
        EXPECT_TRUE(screen.contains(boxes[0].Frame)) << message.substr(0, 20);
    }
}

TEST_F(Reports, ALongReportKeepsItsTextAndWrapsItSoftly) {
    std::string lines;
    // The loop runs until the text reaches 30,000 bytes, not a number of rows. Row 0 and every
    // seventh after it are followed by an empty line, so blank rows are covered too.
    for (int i = 0; lines.size() < 30'000; ++i) {
        lines += "строка " + std::to_string(i) + (i % 7 == 0 ? "\n\n" : "\n");
    }
    const std::vector<std::string> messages{
        std::string(10'000, 'W'),
        std::string(1'000'000, '7'),
        "слово " + std::string(20'000, 'W') + " слово",
        lines,
    };
    for (const std::string& message : messages) {
        std::vector<SeenBox> boxes =
            AnswerBoxes([&] { app.app.ShowException(std::runtime_error(message)); }, 60'000);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0].TextWhole) << message.substr(0, 20);
    }
}

namespace {
// A failure whose whole message, NUL bytes included, quotes the text between
// its first and last apostrophe.
class QuotingFailure : public std::exception {
public:
    explicit QuotingFailure(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    // Code that takes what() as a C string stops at the first NUL, so the hook below reads the
    // message here.
    const std::string& Message() const { return message_; }

private:
    std::string message_;
};

FailureMessage ReadQuotingFailure(const std::exception& failure) {
    // The cast throws std::bad_cast for any other type, so an application with this hook should be
    // given only QuotingFailure.
    const std::string& message = dynamic_cast<const QuotingFailure&>(failure).Message();
    const std::size_t first = message.find('\'');
    const std::size_t last = message.rfind('\'');
    // Equal positions mean no apostrophe at all (both npos) or a single one; neither makes a
    // quote.
    if (first == last) {
        return {message};
    }
    // Start and length count bytes without the apostrophes: for the NulInQuote row they stand at 0
    // and 4, which gives start 1 and length 3.
    return {message, first + 1, last - first - 1};
}

std::string Repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}
}  // namespace

// Whatever the quoted text holds, the report keeps the whole message, and its
// fixed words read left to right in their own order.
TEST(ReportText, ShowsTheWholeMessageWithItsQuoteIsolatedLeftToRight) {
    TestApplication app({.ReadFailure = ReadQuotingFailure});
    const std::string hebrew = "\u05D0\u05D1\u05D2";
    const std::string longHebrew = Repeated(hebrew, 2000);  // past what a label shows
    // The expected texts put U+2068 and U+2069, which open and close a directional isolate, just
    // inside the apostrophes, and show NUL as the visible sign U+2400. The NulInQuote literal is
    // split because "\02" would be read as one octal escape, and its length of 12 is given because
    // a plain C string would end at the NUL.
    const struct {
        const char* Name;
        std::string Message;
        std::string Shown;
    } cases[] = {
        {"RightToLeftQuote", "'" + hebrew + "' is bad", "'\u2068" + hebrew + "\u2069' is bad."},
        {"OverrideInQuote", "'\u202E12' is bad", "'\u2068\u202E12\u2069' is bad."},
        {"NulInQuote",
         std::string("'1\0"
                     "2' is bad",
                     12),
         "'\u20681\u24002\u2069' is bad."},
        {"NoQuoteBeginningRightToLeft", hebrew + " is bad", hebrew + " is bad."},
        {"LongRightToLeftQuote", "'" + longHebrew + "' is bad",
         "'\u2068" + longHebrew + "\u2069' is bad."},
    };
    for (const auto& row : cases) {
        std::vector<SeenBox> boxes =
            AnswerBoxes([&] { app.app.ShowException(QuotingFailure(row.Message)); });
        ASSERT_EQ(boxes.size(), 1u) << row.Name;
        EXPECT_EQ(boxes[0].Text, row.Shown) << row.Name;
        // A message that begins with Hebrew would be laid out right to left if its first strong
        // letter chose the direction, so this is checked for the row without a quote too.
        EXPECT_TRUE(boxes[0].LeftToRight) << row.Name;
    }
}
