// Run by on_desktop.sh on a private X server under a real window manager (see
// CMakeLists.txt): the frames the windows ask for and get, and where windows
// and boxes stand by those frames, in the screen's own pixels.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "forms/application.h"
#include "test_window.h"

namespace {

// Asks the X server directly, over Qt's own connection, where windows stand and what the window
// manager allows them, so that the forms are checked against the screen and not against their own
// figures. Properties and geometry replies are gathered into one Frame per window, and the tests
// poll that Frame until two readings agree before they judge it. Each test shows its windows
// first, lets them settle, and only then measures. Replies from xcb are allocated with malloc and
// belong to the caller, which is why the owning pointer here frees them with std::free.
template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// Valid only while a QGuiApplication runs on the X11 platform; on another platform the native
// interface is null.
xcb_connection_t* Connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// The 0 passed for only_if_exists makes the server create an unknown name, so XCB_ATOM_NONE comes
// back only when the request itself fails. Each call is a round trip to the server.
xcb_atom_t Atom(const char* name) {
    const Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            Connection(),
            xcb_intern_atom(Connection(), 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Reads a property made of 32-bit items, at most 1024 of them. A missing property has format 0, so
// it gives an empty list just as a failed request does; callers test the size before indexing.
std::vector<std::uint32_t> Property(xcb_window_t window, const char* name) {
    const Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(Connection(),
                               xcb_get_property(Connection(), 0, window, Atom(name),
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: four frame extents are 16 bytes, and 16 / 4 gives 4 items. The items
    // are copied out because the reply is freed on return.
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// What the window's hints and the window manager's answer say of its frame.
struct Frame {
    std::uint32_t Functions = 0;    // asked: move 4, close 32, resize 2, ...
    std::uint32_t Decorations = 0;  // asked: border 2, title 8, menu 16, ...
    bool Resizable = false;         // allowed by the window manager
    bool Maximisable = false;
    // Stays null until position, size and frame extents are all known, which SettledFrameOf relies
    // on to tell that there is no frame yet.
    QRect Outer;  // on the screen, in its pixels
};

// One reading, without waiting. Whatever the server does not supply keeps its default, so a window
// not yet taken on gives zeros, false and a null Outer.
Frame FrameOf(QWidget* window) {
    const auto id = static_cast<xcb_window_t>(window->winId());
    Frame frame;
    // Item 0 holds the flags, so the functions and decorations are items 1 and 2.
    if (const auto motif = Property(id, "_MOTIF_WM_HINTS"); motif.size() >= 3) {
        frame.Functions = motif[1];
        frame.Decorations = motif[2];
    }
    for (const std::uint32_t action : Property(id, "_NET_WM_ALLOWED_ACTIONS")) {
        frame.Resizable |= action == Atom("_NET_WM_ACTION_RESIZE");
        frame.Maximisable |= action == Atom("_NET_WM_ACTION_MAXIMIZE_HORZ");
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root;
    // A window manager may put the window inside a frame window of its own, and the geometry's x
    // and y are relative to that parent. The window's origin is therefore translated to the root,
    // and the geometry reply is used for the size alone.
    const Owned<xcb_translate_coordinates_reply_t> at(
        xcb_translate_coordinates_reply(
            Connection(), xcb_translate_coordinates(Connection(), id, root, 0, 0), nullptr),
        &std::free);
    const Owned<xcb_get_geometry_reply_t> size(
        xcb_get_geometry_reply(Connection(), xcb_get_geometry(Connection(), id), nullptr),
        &std::free);
    // Left, right, top, bottom.
    const auto extents = Property(id, "_NET_FRAME_EXTENTS");
    // Grows the client area by the frame: 300×200 at 105,130 with extents 5, 5, 30, 5 becomes
    // 310×235 at 100,100.
    if (at && size && extents.size() == 4) {
        frame.Outer = QRect(at->dst_x, at->dst_y, size->width, size->height)
                          .adjusted(-static_cast<int>(extents[0]), -static_cast<int>(extents[2]),
                                    static_cast<int>(extents[1]), static_cast<int>(extents[3]));
    }
    return frame;
}

// The frame once the window manager has taken the window on and it has
// stopped moving; fails the test, saying so, after three seconds.
Frame SettledFrameOf(QWidget* window, const char* what) {
    Frame last = FrameOf(window);
    // Two readings 20 ms apart must have the same Outer; a null one never counts as settled. qWait
    // runs the event loop meanwhile, so Qt can answer the window manager.
    for (int waited = 0; waited < 3000; waited += 20) {
        QTest::qWait(20);
        const Frame now = FrameOf(window);
        if (!now.Outer.isNull() && now.Outer == last.Outer) {
            return now;
        }
        last = now;
    }
    ADD_FAILURE() << what << " got no frame from the window manager within 3 s";
    // The failure does not end the test, so the caller goes on with this last reading, whose Outer
    // may be null.
    return last;
}

// The screen in its own pixels: the X screen, which here is one monitor.
QRect ScreenPixels() {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(Connection())).data;
    return QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
}

std::string Describe(const QRect& rect) {
    std::ostringstream text;
    text << rect.width() << "×" << rect.height() << " at " << rect.x() << "," << rect.y();
    return text.str();
}

// Within 2 screen pixels of the centre, each way.
void ExpectCentred(const char* what, const QRect& outer, const QRect& screen) {
    // QRect's right() is left + width - 1, for both rectangles alike, so the ones cancel. A frame
    // 300 wide at 362 on a screen 1024 wide gives 1023 / 2.0 - 1023 / 2.0 = 0. Dividing by 2.0
    // keeps half pixels.
    const double dx = (outer.left() + outer.right()) / 2.0 - (screen.left() + screen.right()) / 2.0;
    const double dy = (outer.top() + outer.bottom()) / 2.0 - (screen.top() + screen.bottom()) / 2.0;
    EXPECT_TRUE(std::abs(dx) <= 2 && std::abs(dy) <= 2)
        << what << " with its frame stands " << Describe(outer) << ", its centre " << std::abs(dx)
        << " px " << (dx < 0 ? "left" : "right") << " and " << std::abs(dy) << " px "
        << (dy < 0 ? "above" : "below") << " the centre of the screen " << Describe(screen);
}

// Bits of two separate masks: kMove, kClose and kResize belong to Frame::Functions; kMenu,
// kMinimise and kMaximise to Frame::Decorations. That is why kClose and kMinimise can both be 32.
constexpr std::uint32_t kMove = 4;
constexpr std::uint32_t kClose = 32;
constexpr std::uint32_t kResize = 2;
constexpr std::uint32_t kMenu = 16;
constexpr std::uint32_t kMinimise = 32;
constexpr std::uint32_t kMaximise = 64;

void ExpectDialogFrame(const char* what, const Frame& frame) {
    // Must equal 36 exactly. This also catches a window without hints, whose zeros would pass the
    // decoration check below.
    EXPECT_EQ(frame.Functions, kMove | kClose)
        << what << " asks the window manager for more than moving and closing";
    EXPECT_EQ(frame.Decorations & (kMenu | kMinimise | kMaximise), 0U)
        << what << " asks for a window menu, a minimise or a maximise box";
    EXPECT_FALSE(frame.Resizable) << what << " can be resized by its edges";
    EXPECT_FALSE(frame.Maximisable) << what << " can be maximised";
}

TEST(DesktopFrames, DialogFramesOfferCloseOnlyAndResizableOnesEveryBox) {
    TestApplication app;
    TTestForm* sizable = nullptr;
    TPagesForm* dialog = nullptr;
    app.app.CreateForm(sizable);
    app.app.CreateForm(dialog);
    sizable->Show();
    dialog->Show();
    forms::testing::Settle();

    const Frame resizable = SettledFrameOf(sizable->Widget(), "a resizable window");
    EXPECT_TRUE(resizable.Resizable && resizable.Maximisable)
        << "a resizable window cannot be resized or maximised";
    EXPECT_EQ(resizable.Decorations & (kMenu | kMinimise | kMaximise),
              kMenu | kMinimise | kMaximise)
        << "a resizable window lost its window menu, minimise or maximise box";
    EXPECT_NE(resizable.Functions & kResize, 0U);
    ExpectDialogFrame("a window of fixed dialog frame",
                      SettledFrameOf(dialog->Widget(), "a window of fixed dialog frame"));

    // Set inside the callback, since its checks would be skipped unnoticed if no box ever
    // appeared.
    bool looked = false;
    forms::testing::AnswerBoxes([] { ShowMessage("Проба"); }, 10000,
                                [&](QWidget* box) {
                                    looked = true;
                                    ExpectDialogFrame("a message box",
                                                      SettledFrameOf(box, "a message box"));
                                });
    EXPECT_TRUE(looked) << "no message box was seen";
}

TEST(DesktopPlacement, BoxesAndCentredWindowsStandInTheScreensCentreByTheirFrames) {
    TestApplication app;
    TCentredForm<bsSizeable, poDesktopCenter>* onDesktop = nullptr;
    TCentredForm<bsDialog, poScreenCenter>* onScreen = nullptr;
    app.app.CreateForm(onDesktop);
    app.app.CreateForm(onScreen);
    // The first window has no other to learn its frame from.
    onDesktop->Show();
    forms::testing::Settle();
    onScreen->Show();
    forms::testing::Settle();
    const char* onDesktopWhat = "a window centred on the desktop";
    const char* onScreenWhat = "a window centred on the screen";
    ExpectCentred(onDesktopWhat, SettledFrameOf(onDesktop->Widget(), onDesktopWhat).Outer,
                  ScreenPixels());
    ExpectCentred(onScreenWhat, SettledFrameOf(onScreen->Widget(), onScreenWhat).Outer,
                  ScreenPixels());
    // A short text and one of 306 characters, 300 of them without a break, so that centring is
    // checked for boxes of different content.
    const std::vector<std::string> texts{"Введите число", std::string(300, 'x') + " конец"};
    for (const std::string& text : texts) {
        // Starts afresh for each text, so the first box cannot stand in for the second.
        bool looked = false;
        forms::testing::AnswerBoxes([&] { ShowMessage(text); }, 10000,
                                    [&](QWidget* box) {
                                        looked = true;
                                        ExpectCentred("a message box",
                                                      SettledFrameOf(box, "a message box").Outer,
                                                      ScreenPixels());
                                    });
        EXPECT_TRUE(looked) << "no message box was seen";
    }
}

// 900 × 700 with a button in its far corner.
template <TBorderStyle Style, TPosition Position>
class TLargeForm : public TForm {
public:
    // Design() has to be static, as it is called before the base class is constructed.
    TLargeForm() : TForm(Design()) {}

private:
    static const FormDesign& Design() {
        // Each combination of Style and Position is its own class and so has its own design, built
        // on first use and kept until the program ends.
        static const FormDesign design{
            .Name = "LargeForm",
            .Caption = "Большое",
            .Bounds = {300, 200, 900, 700},
            .Position = Position,
            .BorderStyle = Style,
            .Controls = {{.Name = "Far",
                          .Kind = ControlKind::Button,
                          .Bounds = {780, 620, 75, 25},
                          .Text = "Внизу",
                          .TabOrder = 0}},
        };
        return design;
    }
};

// Each call runs its own TestApplication, so the forms of one case are gone before the next
// begins.
template <class Form>
void ExpectTitleBarOnTheScreen(const char* what, bool resizable) {
    TestApplication app;
    Form* form = nullptr;
    app.app.CreateForm(form);
    form->Show();
    forms::testing::Settle();
    const QRect screen = ScreenPixels();
    const QRect outer = SettledFrameOf(form->Widget(), what).Outer;
    // Its frame in whole program pixels may leave a screen pixel or two free.
    const QPoint offset = outer.topLeft() - screen.topLeft();
    // The limit is on both offsets together: 1,1 passes, while 2,1 fails. A negative offset fails
    // at once, as it would put the title bar or left edge off the screen.
    EXPECT_TRUE(offset.x() >= 0 && offset.y() >= 0 && offset.manhattanLength() <= 2)
        << what << " larger than the screen " << Describe(screen) << " stands " << Describe(outer)
        << ": its title bar or top left is off the screen";
    // Only a resizable window is expected to fit; for a dialog just the top left corner is
    // checked.
    if (resizable) {
        // A frame in whole program pixels may reach a screen pixel or two past it.
        EXPECT_TRUE(screen.adjusted(0, 0, 2, 2).contains(outer))
            << what << " stands " << Describe(outer) << ", past the screen " << Describe(screen);
        // Both bars are needed: at a scale of 1.5 the button begins at 1170,930, beyond a screen
        // of 1024 × 768 in both directions.
        const forms::testing::ScrollBars bars = forms::testing::ScrollBarsOf(form);
        EXPECT_TRUE(bars.Horizontal && bars.Vertical)
            << what << " made to fit the screen shows no scroll bars to reach its controls";
    }
}

// A window larger than the screen (900 × 700 at 1.5 on 1024 × 768, or at 2 on
// 1280 × 1024): its title bar and top left stay on the screen; a resizable one
// is made to fit and shows its scroll bars.
TEST(DesktopPlacement, AWindowLargerThanTheScreenKeepsItsTitleBarOnIt) {
    // The designed place, 300,200, is not the corner, so passing means the window was moved there.
    ExpectTitleBarOnTheScreen<TLargeForm<bsSizeable, poDesigned>>(
        "a resizable window at its designed place", true);
    ExpectTitleBarOnTheScreen<TLargeForm<bsSizeable, poDesktopCenter>>(
        "a resizable window centred on the desktop", true);
    ExpectTitleBarOnTheScreen<TLargeForm<bsDialog, poScreenCenter>>(
        "a dialog centred on the screen", false);
}

}  // namespace
