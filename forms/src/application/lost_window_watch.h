#pragma once
#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <vector>

namespace forms {

// On X any program may destroy any window. A form whose platform window was
// destroyed is closed as its close box would close it, and gets a new platform
// window when it is shown again; a message box is answered as if closed.
// Otherwise the program would live on without a window, or wait for ever on
// a box nobody can see.
class LostWindowWatch : public QAbstractNativeEventFilter {
public:
    // Once per process; harmless on platforms other than X.
    static void Install();
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    // Windows already gone: Qt's own later requests on them fail, and those
    // errors are expected.
    std::vector<std::uint32_t> lost_;
};

}  // namespace forms
