/*
 * Shows a form as a running program would and tests what is drawn against its design: places,
 * captions, fonts, text colours and overlaps. ExpectDrawnAsDesigned() drives it: RowsOf() joins
 * each design row to its widget and the font it should have, then each page is shown in turn and
 * the controls visible on it are tested. Overlaps are collected over all pages and compared at the
 * end with the list of intended ones. The tests use EXPECT, so one failure does not hide the next.
 */
#include "forms/design_check.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>
#include <QWidget>
#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "forms/application.h"
#include "forms/form.h"
#include "forms/testing.h"
#include "placement/frame_metrics.h"

namespace forms::testing {
namespace {

// Faces whose regular cut is already heavy.
constexpr std::string_view kHeavyFaces[] = {"Arial Black"};

// Joins one design row to its live widget. It points into the design and the form, so both must
// outlive it, and geometry is read from the widget at each test, as it can change when a page is
// shown.
struct Row {
    const ControlDesign* Design;
    TFont Font;  // as designed, inherited where the row names none
    QWidget* Widget;
    const QWidget* Parent;  // nullptr: the form
    QSize Client;           // the form's client area as designed
    std::string Who;        // the window and the control
    // The parent's client area, in the parent's coordinates.
    QRect ParentArea() const { return Parent != nullptr ? Parent->rect() : QRect({0, 0}, Client); }
};

std::string Quoted(const QString& text) {
    return QStringLiteral("\"%1\"").arg(text).toStdString();
}

std::string Describe(const TFont& font) {
    std::ostringstream out;
    out << font.Name << " " << font.Height << " px";
    if ((font.Style & fsBold) != 0) {
        out << " bold";
    }
    if ((font.Style & fsItalic) != 0) {
        out << " italic";
    }
    if ((font.Style & fsUnderline) != 0) {
        out << " underlined";
    }
    return out.str();
}

std::string Describe(const QRect& rect) {
    std::ostringstream out;
    out << rect.x() << "," << rect.y() << " " << rect.width() << " x " << rect.height();
    return out.str();
}

// Every row with its designed font and the client area of its parent.
std::vector<Row> RowsOf(const FormDesign& design, const TForm& form) {
    const QSize designedClient(design.Bounds.Width, design.Bounds.Height);
    const QSize client =
        design.ClientSized ? designedClient : designedClient - FrameExtra(design.BorderStyle);
    // Parents are declared before their children, so a parent's font is already here. A row's own
    // font replaces the inherited one whole: in a panel with a bold font, a label that names none
    // is bold, while one that names a plain font is not.
    std::map<std::string_view, TFont> fonts;
    std::vector<Row> rows;
    for (const ControlDesign& control : design.Controls) {
        const TFont inherited = control.Parent.empty() ? design.Font : fonts.at(control.Parent);
        const TFont font = control.Font.value_or(inherited);
        fonts.emplace(control.Name, font);
        QWidget* widget = form.FindControl(control.Name)->Widget();
        const QWidget* parent =
            control.Parent.empty() ? nullptr : form.FindControl(control.Parent)->Widget();
        rows.push_back({&control, font, widget, parent, client,
                        std::string(design.Name) + " " + std::string(control.Name)});
    }
    return rows;
}

void ExpectInsideParent(const Row& row) {
    if (row.Design->Kind == ControlKind::TabSheet) {
        return;  // placed by its page control
    }
    // Both are in the parent's coordinates, and touching the edge is allowed: in an area 300 wide
    // a control at 250 may be 50 wide but not 51.
    const QRect area = row.ParentArea();
    EXPECT_TRUE(area.contains(row.Widget->geometry()))
        << row.Who << " reaches outside its parent: it stands at "
        << Describe(row.Widget->geometry()) << " in a client area of " << area.width() << " x "
        << area.height() << ", so the pupil sees it cut off";
}

// How many lines the text takes broken between words within the width.
int WrappedLineCount(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    int lines = 0;
    layout.beginLayout();
    // createLine() gives an invalid line once the text is used up; the width must be set on each
    // line, as it decides where the next begins.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return std::max(lines, 1);
}

// A caption fits a one-line label when the label is as wide as its text, and a
// word-wrapping one when it keeps its width and is tall enough for every line.
void ExpectCaptionFits(const Row& row) {
    const auto* label = qobject_cast<const QLabel*>(row.Widget);
    if (label == nullptr || label->text().isEmpty()) {
        return;
    }
    const QFontMetrics metrics(label->font());
    const QString text = label->text();
    const QRect drawn = label->geometry();
    // Lines are counted at the drawn width, so a label that had grown wider could pass the height
    // test with fewer lines; the width test catches that. Three lines in a font 15 px high need 45
    // px.
    if (row.Design->WordWrap) {
        const int lines = WrappedLineCount(text, label->font(), drawn.width());
        const int needed = lines * metrics.height();
        EXPECT_EQ(drawn.width(), row.Design->Bounds.Width)
            << row.Who << " " << Quoted(text) << " wraps its words at " << drawn.width()
            << " px instead of its designed width " << row.Design->Bounds.Width;
        EXPECT_GE(drawn.height(), needed)
            << row.Who << " " << Quoted(text) << " needs " << needed << " px for its " << lines
            << (lines == 1 ? " line" : " lines") << " but is " << drawn.height()
            << " px high: the pupil sees only part of it";
        return;
    }
    const int advance = metrics.horizontalAdvance(text);
    EXPECT_GE(drawn.width(), advance)
        << row.Who << " " << Quoted(text) << " needs " << advance << " px in " << Describe(row.Font)
        << " but is " << drawn.width() << " px wide: the pupil sees it cut off";
    EXPECT_GE(drawn.height(), metrics.height())
        << row.Who << " " << Quoted(text) << " needs " << metrics.height()
        << " px of height but is " << drawn.height() << " px high";
}

// The room a button leaves for its caption beside its indicator or icon.
int CaptionRoom(const QAbstractButton& button) {
    const QStyle* style = button.style();
    if (qobject_cast<const QRadioButton*>(&button) != nullptr) {
        return button.width() - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) -
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    }
    // An icon takes 4 px more than its width, and the frame counts on both sides: a button 75 wide
    // with a 16 px icon and a frame of 2 leaves 75 - 20 - 4 = 51 px.
    const int icon = button.icon().isNull() ? 0 : button.iconSize().width() + 4;
    return button.width() - icon - 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth);
}

void ExpectButtonCaptionsFit(const Row& row) {
    // A radio group is no button itself, so the radio buttons inside it are tested in its place;
    // any other widget that is no button leaves the list empty and passes.
    std::vector<const QAbstractButton*> buttons;
    if (const auto* button = qobject_cast<const QAbstractButton*>(row.Widget)) {
        buttons.push_back(button);
    } else if (row.Design->Kind == ControlKind::RadioGroup) {
        for (const QRadioButton* item : row.Widget->findChildren<QRadioButton*>()) {
            buttons.push_back(item);
        }
    }
    for (const QAbstractButton* button : buttons) {
        const int advance = QFontMetrics(button->font()).horizontalAdvance(button->text());
        EXPECT_LE(advance, CaptionRoom(*button))
            << row.Who << " " << Quoted(button->text()) << " needs " << advance
            << " px but has room for " << CaptionRoom(*button)
            << ": the pupil sees the caption cut off";
    }
}

// The palette colour the widget draws its text in.
QPalette::ColorRole TextRole(const QWidget& widget) {
    if (qobject_cast<const QLineEdit*>(&widget) != nullptr) {
        return QPalette::Text;
    }
    if (qobject_cast<const QPushButton*>(&widget) != nullptr) {
        return QPalette::ButtonText;
    }
    return QPalette::WindowText;
}

void ExpectDesignedFace(const Row& row) {
    if (row.Design->Kind == ControlKind::TabSheet || row.Design->Kind == ControlKind::Image) {
        return;
    }
    const QFont font = row.Widget->font();
    // QFont holds what was asked for and QFontInfo the face found for it, so a bold or italic cut
    // that is not installed can show up only in the second.
    const QFontInfo face(font);
    const bool heavy = std::find(std::begin(kHeavyFaces), std::end(kHeavyFaces), row.Font.Name) !=
                       std::end(kHeavyFaces);
    const bool bold = (row.Font.Style & fsBold) != 0;
    std::ostringstream described;
    described << row.Who << " is drawn in " << face.family().toStdString() << " "
              << face.styleName().toStdString() << ", designed " << Describe(row.Font);
    const std::string what = described.str();
    // Heavy faces come first, since their regular cut would fail the last test. For the rest
    // DemiBold is the border, so a medium weight still passes as regular.
    if (heavy) {
        EXPECT_GE(face.weight(), QFont::ExtraBold) << what << ": its text is not heavy";
    } else if (bold) {
        EXPECT_GE(face.weight(), QFont::DemiBold) << what << ": its text is not bold";
    } else {
        EXPECT_LT(face.weight(), QFont::DemiBold) << what << ": its text is bold";
    }
    EXPECT_EQ(face.italic(), (row.Font.Style & fsItalic) != 0)
        << what << (face.italic() ? ": its text slants" : ": its text does not slant");
    EXPECT_EQ(font.underline(), (row.Font.Style & fsUnderline) != 0)
        << what << (font.underline() ? ": its text is underlined" : ": its underline is missing");
    // Only fixed colours are compared; name() gives them as hex without alpha, which also makes a
    // failure readable.
    if (!row.Font.Color.IsSystem()) {
        const QColor designed(row.Font.Color.Red(), row.Font.Color.Green(), row.Font.Color.Blue());
        const QColor drawn = row.Widget->palette().color(TextRole(*row.Widget));
        EXPECT_EQ(drawn.name().toStdString(), designed.name().toStdString())
            << row.Who << "'s text is drawn in another colour than designed";
    }
}

// Puts two names in one order, so that OK with Cancel and Cancel with OK make the same key. The
// views point into the strings given, which must outlive the key.
std::pair<std::string_view, std::string_view> Pair(std::string_view a, std::string_view b) {
    return a < b ? std::pair{a, b} : std::pair{b, a};
}

void ExpectNoUnintendedOverlap(const std::vector<const Row*>& shown,
                               const std::vector<IntendedOverlap>& intended,
                               std::set<std::pair<std::string_view, std::string_view>>& seen) {
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const Row& a = *shown[i];
            const Row& b = *shown[j];
            // Only siblings share coordinates, so only they can be compared. Pages are left out,
            // since their page control places them. Controls that merely touch do not intersect.
            if (a.Design->Parent != b.Design->Parent || a.Design->Kind == ControlKind::TabSheet ||
                b.Design->Kind == ControlKind::TabSheet ||
                !a.Widget->geometry().intersects(b.Widget->geometry())) {
                continue;
            }
            const auto pair = Pair(a.Design->Name, b.Design->Name);
            // Noted before it is judged, so a pair that overlaps by too much is not also reported
            // at the end as no longer overlapping.
            seen.insert(pair);
            const QRect common = a.Widget->geometry().intersected(b.Widget->geometry());
            const auto meant = std::find_if(intended.begin(), intended.end(), [&](const auto& o) {
                return Pair(o.First, o.Second) == pair;
            });
            // Both limits must hold: with 4 wide and 10 high allowed, a common area of 4 x 10
            // passes and one of 5 x 2 fails.
            if (meant != intended.end() && common.width() <= meant->MostWide &&
                common.height() <= meant->MostHigh) {
                continue;
            }
            ADD_FAILURE() << a.Who << " at " << Describe(a.Widget->geometry()) << " and "
                          << b.Design->Name << " at " << Describe(b.Widget->geometry())
                          << " overlap by " << common.width() << " x " << common.height() << " px"
                          << (meant != intended.end() ? ", more than the design lets them" : "")
                          << ": one hides part of the other";
        }
    }
}

}  // namespace

void ExpectDrawnAsDesigned(const DesignToCheck& window) {
    const FormDesign& design = window.Design();
    SCOPED_TRACE(std::string(design.Name));
    // Declared before the application so that they outlive it, as Qt requires of the arguments of
    // a QApplication.
    int argc = 1;
    char program[] = "design_check";
    char* argv[] = {program, nullptr};
    TApplication application(argc, argv);
    application.Initialize();
    // Declared after the application, the form and its widgets are destroyed before it, as Qt
    // needs.
    TForm form(design);
    form.Show();
    Settle();
    const std::vector<Row> rows = RowsOf(design, form);
    // A page control shows one page at a time, and a label is measured when shown.
    std::vector<TTabSheet*> sheets{nullptr};
    for (const Row& row : rows) {
        if (row.Design->Kind == ControlKind::TabSheet) {
            sheets.push_back(static_cast<TTabSheet*>(form.FindControl(row.Design->Name)));
        }
    }
    std::set<std::string_view> checked;
    std::set<std::pair<std::string_view, std::string_view>> overlapsSeen;
    // The first entry, nullptr, stands for the form as it opens, so a design without pages gets
    // one pass and one with two pages gets three.
    for (TTabSheet* sheet : sheets) {
        if (sheet != nullptr) {
            sheet->Show();
            Settle();
        }
        std::vector<const Row*> shown;
        for (const Row& row : rows) {
            if (row.Widget->isVisibleTo(form.Widget())) {
                shown.push_back(&row);
            }
        }
        ExpectNoUnintendedOverlap(shown, window.Overlaps, overlapsSeen);
        for (const Row* row : shown) {
            // Controls outside the pages are visible on every pass but are tested only on the
            // first. One hidden on every pass is not tested.
            if (!checked.insert(row->Design->Name).second) {
                continue;
            }
            ExpectInsideParent(*row);
            ExpectCaptionFits(*row);
            ExpectButtonCaptionsFit(*row);
            ExpectDesignedFace(*row);
        }
    }
    // A one-line label's extent is its installed face's: where it is one of a
    // listed pair, another release's face may part them, and that is no fault.
    const auto sizedByItsFace = [&](std::string_view name) {
        const ControlDesign* row = design.Controls.data();
        for (const ControlDesign& control : design.Controls) {
            if (control.Name == name) {
                row = &control;
            }
        }
        return row->Kind == ControlKind::Label && row->AutoSize;
    };
    // Judged only after all pages, since each shows its own pairs. An excused label may stop
    // overlapping, but while it does overlap the limits still hold for it.
    for (const IntendedOverlap& overlap : window.Overlaps) {
        if (sizedByItsFace(overlap.First) || sizedByItsFace(overlap.Second)) {
            continue;
        }
        EXPECT_TRUE(overlapsSeen.contains(Pair(overlap.First, overlap.Second)))
            << overlap.First << " and " << overlap.Second
            << " are listed as overlapping on purpose (" << overlap.Why
            << ") but no longer overlap";
    }
    form.Hide();
}

}  // namespace forms::testing
