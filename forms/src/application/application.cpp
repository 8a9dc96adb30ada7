#include "forms/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QTranslator>
#include <array>
#include <climits>
#include <clocale>
#include <stdexcept>
#include <string_view>

#include <langinfo.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <unistd.h>

#include "accessibility/accessibility.h"
#include "application/lost_window_watch.h"
#include "application/overlapped_start.h"
#include "application/platform_start.h"
#include "contrast/desktop_contrast.h"
#include "messages/message_box.h"
#include "messages/report_text.h"
#include "placement/screen_check.h"
#include "scheme/classic_style.h"
#include "scheme/scheme.h"
#include "speech/screen_reader.h"
#include "text/qt_text.h"
#include "windows/program_calls.h"

TApplication* Application = nullptr;

struct TApplication::Platform {
    // What Qt is given of the command line: the program's name alone.
    int argc = 1;
    std::array<char*, 2> argv{};
    std::unique_ptr<QApplication> app;
    QTranslator translator;
    // The context of the screens' signals: they end with the application object.
    QObject screens;
    bool screenChangeQueued = false;
};

namespace {

// The system's own call: the standard library's file system part costs every
// start its pages.
std::string ProgramFile(char** argv) {
    std::array<char, PATH_MAX> path{};
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length > 0 && static_cast<std::size_t>(length) < path.size()) {
        return std::string(path.data(), static_cast<std::size_t>(length));
    }
    return argv != nullptr && argv[0] != nullptr ? argv[0] : "";
}

// On a Wayland desktop a window cannot place itself; through XWayland the
// designed positions hold. A platform the user chose is left alone.
void PreferPlacingPlatform() {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") &&
        qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && qEnvironmentVariableIsSet("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
}

// Qt needs a UTF-8 character set and switches to one itself, but says so at
// every start. Chosen here first, the start stays silent; the number rules of
// the programs never read the locale, so nothing else changes.
void PreferUtf8Locale() {
    const bool applies = std::setlocale(LC_ALL, "") != nullptr;
    if (!applies || std::string_view(nl_langinfo(CODESET)) != "UTF-8") {
        qputenv("LC_ALL", "C.UTF-8");
    }
    std::setlocale(LC_ALL, "C");
}

// glibc gives each thread that allocates a heap of its own, and keeps it. The
// program's threads (Qt's X reader and bus threads, the start's font reader)
// allocate little: sharing the main heap, they cost the start no memory.
void ShareOneHeap() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
}

// The programs take no arguments, so Qt's own options (-reverse, -style,
// -qwindowgeometry, ...) must not reach it; its environment variables still do.
std::array<char*, 2> ProgramNameOnly(char** argv) {
    static char unnamed[] = "";
    return {argv != nullptr && argv[0] != nullptr ? argv[0] : unnamed, nullptr};
}

}  // namespace

TApplication::TApplication(int& /*argc*/, char** argv, ApplicationOptions options)
    : argv_(argv),
      options_(options),
      title_(ProgramTitle(ProgramFile(argv))),
      platform_(std::make_unique<Platform>()) {
    Application = this;
    forms::SetProgramCalls({
        .WindowHidden = [this] { WindowHidden(); },
        .IsMainForm = [this](const TForm& form) { return MainForm() == &form; },
        .Terminate = [this] { Terminate(); },
    });
}

TApplication::~TApplication() {
    while (!forms_.empty()) {
        forms_.pop_back();
    }
    platform_.reset();
    forms::SetProgramCalls({});
    Application = nullptr;
}

void TApplication::Initialize() {
    PreferPlacingPlatform();
    QCoreApplication::setApplicationName(forms::ToQString(title_));
    // Tests run many applications in one process on one platform.
    if (QApplication::instance() == nullptr) {
        PreferUtf8Locale();
        ShareOneHeap();
        {
            const forms::PlatformStartGuard guard(title_);
            platform_->argv = ProgramNameOnly(argv_);
            platform_->app =
                std::make_unique<QApplication>(platform_->argc, platform_->argv.data());
            forms::RefuseUnusableScreen(title_);
        }
        forms::StartAccessibilityAndFonts();
    }
    if (!options_.DesktopFileName.empty()) {
        QGuiApplication::setDesktopFileName(forms::ToQString(options_.DesktopFileName));
    }
    // Windows end the program by the layer's rules, not Qt's.
    QApplication::setQuitOnLastWindowClosed(false);
    // The designs are classic windows: classic frames, group boxes and colours,
    // whatever the desktop's theme.
    QApplication::setStyle(new forms::ClassicStyle);
    FollowDesktopContrast();
    if (platform_->translator.load(QStringLiteral("qtbase_ru"),
                                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&platform_->translator);
    }
    // After Qt's own accessibility factory, before the first window.
    forms::InstallAccessibility();
    forms::LostWindowWatch::Install();
    FollowScreens();
}

namespace {
// The whole program in the colours the desktop asks for now: every window
// made so far, the boxes open and those to come.
void TakeDesktopContrast() {
    forms::SetScheme(forms::DesktopContrast::Requested() ? forms::Scheme::HighContrast
                                                         : forms::Scheme::Designed);
    QApplication::setPalette(forms::SchemePalette());
    if (Application == nullptr) {
        return;
    }
    for (const auto& form : Application->Forms()) {
        form->SchemeChanged();
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* box = dynamic_cast<forms::MessageBox*>(window)) {
            box->setPalette(forms::SchemePalette());
        }
    }
}
}  // namespace

void TApplication::FollowDesktopContrast() {
    static bool following = false;
    if (!following) {
        following = true;
        forms::DesktopContrast::OnChange(&TakeDesktopContrast);
    }
    forms::DesktopContrast::Watch();
    TakeDesktopContrast();
}

void TApplication::FollowScreens() {
    QObject* context = &platform_->screens;
    // A change of screens comes as several signals: the windows follow once, after them.
    const auto changed = [this, context] {
        if (platform_->screenChangeQueued) {
            return;
        }
        platform_->screenChangeQueued = true;
        QTimer::singleShot(0, context, [this] {
            platform_->screenChangeQueued = false;
            for (const auto& form : forms_) {
                form->ScreenChanged();
            }
        });
    };
    const auto follow = [context, changed](QScreen* screen) {
        QObject::connect(screen, &QScreen::geometryChanged, context, changed);
        QObject::connect(screen, &QScreen::availableGeometryChanged, context, changed);
    };
    for (QScreen* screen : QGuiApplication::screens()) {
        follow(screen);
    }
    QObject::connect(qApp, &QGuiApplication::screenAdded, context,
                     [follow, changed](QScreen* screen) {
                         follow(screen);
                         changed();
                     });
    QObject::connect(qApp, &QGuiApplication::screenRemoved, context, changed);
    QObject::connect(qApp, &QGuiApplication::primaryScreenChanged, context, changed);
}

void TApplication::AddForm(std::unique_ptr<TForm> form) {
    if (forms_.empty() && !form->Widget()->windowIcon().isNull()) {
        QApplication::setWindowIcon(form->Widget()->windowIcon());
    }
    forms_.push_back(std::move(form));
}

void TApplication::Run() {
    if (MainForm() == nullptr) {
        return;
    }
    // The portal's answer, asked for at the start, has come meanwhile.
    forms::DesktopContrast::AwaitFirstAnswer();
    MainForm()->Show();
    // Started once the window is on its way to the screen: its answers come
    // by the buses' replies, after the first showing in any case.
    forms::ScreenReader::Watch();
    if (!terminated_) {
        QApplication::exec();
    }
}

void TApplication::Terminate() {
    terminated_ = true;
    QCoreApplication::exit(0);
}

void TApplication::Dispatch(const std::function<void()>& handler) {
    // Qt's own code cannot pass exceptions: every failure ends here.
    try {
        handler();
    } catch (const std::exception& failure) {
        ShowException(failure);
    } catch (...) {
        ShowException(std::runtime_error("Unknown failure"));
    }
}

void TApplication::ShowException(const std::exception& failure) {
    const FailureMessage message = options_.ReadFailure != nullptr ? options_.ReadFailure(failure)
                                                                   : FailureMessage{failure.what()};
    forms::MessageBox::Run(forms::ToQString(title_), forms::ReportText(message),
                           forms::MessageBox::Icon::Stop);
}

void TApplication::WindowHidden() {
    if (!options_.EndWhenNoWindowVisible || endCheckQueued_) {
        return;
    }
    // Checked once the handler that hid the window has finished.
    endCheckQueued_ = true;
    QTimer::singleShot(0, qApp, [this] { EndIfNoWindowVisible(); });
}

void TApplication::EndIfNoWindowVisible() {
    endCheckQueued_ = false;
    // By what the program showed: a window the platform failed to show must
    // not end the program (and with it the pupil's test).
    for (const auto& form : forms_) {
        if (form->Wanted()) {
            return;
        }
    }
    Terminate();
}

void ShowMessage(std::string_view message) {
    forms::MessageBox::Run(forms::ToQString(Application->Title()), forms::ToQString(message),
                           forms::MessageBox::Icon::None);
}
