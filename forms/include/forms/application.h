#pragma once
// The application object: start-up, the event loop, the program's title and
// the reports shown when a handler fails.

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/failure_message.h"
#include "forms/form.h"

struct ApplicationOptions {
    // Ends the program as soon as none of its windows is visible, also when
    // the last one is hidden by code.
    bool EndWhenNoWindowVisible = false;
    // The desktop entry's name without ".desktop" (the Wayland application id).
    std::string_view DesktopFileName{};
    // Reads a failure's message for its report; what() and no quote when none.
    FailureMessage (*ReadFailure)(const std::exception& failure) = nullptr;
};

class TApplication : public TObject {
public:
    TApplication(int& argc, char** argv, ApplicationOptions options = {});
    ~TApplication() override;
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    void Initialize();

    template <class Form>
    void CreateForm(Form*& reference) {
        auto form = std::make_unique<Form>();
        reference = form.get();
        AddForm(std::move(form));
    }

    // Shows the main window and delivers events until Terminate.
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }

    TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }
    const std::vector<std::unique_ptr<TForm>>& Forms() const { return forms_; }
    const std::string& Title() const { return title_; }
    const ApplicationOptions& Options() const { return options_; }

    // Runs one handler; a failure leaving it becomes the default failure report.
    void Dispatch(const std::function<void()>& handler);
    void ShowException(const std::exception& failure);

    // Called by the layer when a window was hidden.
    void WindowHidden();

private:
    void AddForm(std::unique_ptr<TForm> form);
    // Takes the colours the desktop asks for, now and whenever it asks anew.
    void FollowDesktopContrast();
    // Keeps the windows on the screens as their geometry changes.
    void FollowScreens();
    void EndIfNoWindowVisible();

    char** argv_;
    ApplicationOptions options_;
    std::string title_;
    std::vector<std::unique_ptr<TForm>> forms_;
    struct Platform;
    std::unique_ptr<Platform> platform_;
    bool terminated_ = false;
    bool endCheckQueued_ = false;
};

extern TApplication* Application;

// A modal message box centred on the screen, captioned with the title, no
// icon, one "OK" button.
void ShowMessage(std::string_view message);

// The title made from a program file's name: no folder, cut before the first
// point, every letter after the first in lower case.
std::string ProgramTitle(std::string_view programFile);
