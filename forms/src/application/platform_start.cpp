/*
 * Collects Qt's messages while the platform starts. If Qt gives up with a fatal message, the
 * program prints one line in Russian and English and ends with status 1; otherwise the guard's
 * destructor passes the messages on to the handler that was there before. The guard has to live
 * around the making of the application object, and only one may exist at a time, since the state
 * is global.
 */
#include "application/platform_start.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace forms {
namespace {

// Copies, because the handler's context and text are only lent for the call.
struct HeldMessage {
    QtMsgType type;
    QString category;
    QString text;
};

struct StartState {
    std::string title;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
};
// Qt calls the handler as a plain function: the state it needs is global.
std::unique_ptr<StartState> startState;

// An unset variable and an empty one both give an empty string.
std::string Variable(const char* name) {
    return qEnvironmentVariable(name).toStdString();
}

// The plug-in named in Qt's "Could not find the Qt platform plugin "x"".
std::string MissingPlugin(const std::vector<std::string>& qtMessages) {
    constexpr std::string_view kNotFound = "Could not find the Qt platform plugin \"";
    for (const std::string& message : qtMessages) {
        const auto at = message.find(kNotFound);
        if (at != std::string::npos) {
            const auto start = at + kNotFound.size();
            // Takes what stands up to the next quote, "xcb" for instance. If the closing quote is
            // missing, the count is still large enough to reach the message's end.
            return message.substr(start, message.find('"', start) - start);
        }
    }
    return {};
}

// The Debian package that brings a platform plug-in.
std::string_view PackageOf(std::string_view plugin) {
    // A name in neither list gives an empty package, and the failure line then leaves out the
    // advice to install one.
    for (std::string_view inWayland : {"wayland", "wayland-egl", "wayland-brcm"}) {
        if (plugin == inWayland) {
            return "qt6-wayland";
        }
    }
    for (std::string_view inBase :
         {"xcb", "offscreen", "minimal", "minimalegl", "eglfs", "linuxfb", "vnc", "vkkhrdisplay"}) {
        if (plugin == inBase) {
            return "qt6-qpa-plugins";
        }
    }
    return {};
}

void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Kept before the type is looked at, so the fatal message is among those searched. The missing
    // plug-in may be named in an earlier warning, which is why all of them are passed on.
    startState->held.push_back({type, QString::fromUtf8(context.category), text});
    if (type != QtFatalMsg) {
        return;
    }
    std::vector<std::string> messages;
    for (const HeldMessage& message : startState->held) {
        messages.push_back(message.text.toStdString());
    }
    const std::string line = PlatformFailureLine(
        startState->title, messages,
        {Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"), Variable("WAYLAND_DISPLAY")});
    std::fprintf(stderr, "%s\n", line.c_str());
    // std::_Exit runs no destructors or exit handlers and need not flush the streams.
    std::fflush(stderr);
    // Qt is half started: nothing of it may run on the way out.
    std::_Exit(1);
}

}  // namespace

// Only the beginning is compared, as the directory that follows differs between users.
bool IsNoSessionNotice(std::string_view qtMessage) {
    return qtMessage.starts_with("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to ");
}

// The causes are tried in order: a plug-in that Qt could not find, then the display the chosen
// platform needs, then a general line. A missing plug-in comes first because no display variable
// would explain it.
std::string PlatformFailureLine(std::string_view title, const std::vector<std::string>& qtMessages,
                                const DisplayEnvironment& environment) {
    std::string line(title);
    line += ": ";
    const std::string missing = MissingPlugin(qtMessages);
    if (!missing.empty()) {
        const std::string_view package = PackageOf(missing);
        line += "нет модуля платформы Qt «" + missing + "»";
        if (!package.empty()) {
            line += ", установите пакет " + std::string(package);
        }
        line += " / the Qt platform plug-in \"" + missing + "\" is missing";
        if (!package.empty()) {
            line += ", install the package " + std::string(package);
        }
        return line;
    }
    // The variable may list several platforms, and the first one is reported: "wayland;xcb" gives
    // "wayland". Without a semicolon the whole value is taken.
    const std::string platform = environment.Platform.substr(0, environment.Platform.find(';'));
    if (platform.starts_with("wayland")) {
        if (environment.WaylandDisplay.empty()) {
            return line +
                   "не найден дисплей Wayland: не задана WAYLAND_DISPLAY / no Wayland display "
                   "found: WAYLAND_DISPLAY is not set";
        }
        return line + "не удалось подключиться к дисплею Wayland " + environment.WaylandDisplay +
               " / cannot connect to the Wayland display " + environment.WaylandDisplay;
    }
    // With no platform named, the failure is explained as one of the X display.
    if (platform.empty() || platform == "xcb") {
        if (environment.Display.empty()) {
            return line +
                   "не найден дисплей: не заданы DISPLAY и WAYLAND_DISPLAY / no display found: "
                   "neither DISPLAY nor WAYLAND_DISPLAY is set";
        }
        return line + "не удалось открыть дисплей " + environment.Display +
               " / cannot open the display " + environment.Display;
    }
    return line + "не удалось запустить платформу Qt «" + platform + "» / the Qt platform \"" +
           platform + "\" could not start";
}

PlatformStartGuard::PlatformStartGuard(std::string title) {
    // The state has to exist before the handler is installed, as HoldOrFail uses it without a
    // check.
    startState = std::make_unique<StartState>(StartState{std::move(title), nullptr, {}});
    startState->previous = qInstallMessageHandler(HoldOrFail);
}

PlatformStartGuard::~PlatformStartGuard() {
    // The old handler comes back first: a message arriving during the loop would otherwise be
    // added to the list being walked.
    qInstallMessageHandler(startState->previous);
    for (const HeldMessage& message : startState->held) {
        if (IsNoSessionNotice(message.text.toStdString())) {
            continue;
        }
        // The context keeps a bare pointer to the category, so these bytes must outlive the call
        // below.
        const QByteArray category = message.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        startState->previous(message.type, context, message.text);
    }
    startState.reset();
}

}  // namespace forms
