// The main clock window: owns the settings, runs start-up and exit.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ansi_code_page_win.h"
#include "platform/data_folder_files_win.h"
#include "platform/form_win.h"
#include "platform/run_key_win.h"
#include "settings/auto_runner.h"
#include "settings/clock_settings.h"
#include "settings/load_settings.h"
#include "settings/settings_store.h"

class TForm1 : public Form, private SettingsLoadEffects {
public:
    TForm1();
    ~TForm1() override;

    // Creates the window and runs FormCreate.
    void Create();

    void Exit1Click();

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc, const RECT& client) override;

private:
    void FormCreate();
    void EndQuietly();
    void SavePlace();
    void p016();
    void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height);

    // SettingsLoadEffects
    void ApplyAutoRun() override;
    void ApplyStayOnTop(bool on) override;
    void UpdateSkinMarks() override;

    ClockSettings settings_;
    int32_t ScreenWidth = 0;
    int32_t ScreenHeight = 0;
    int32_t ScreenPixelsPerInch = 96;
    std::wstring ProgramFolder;  // ends in a backslash
    bool FirstTick = false;
    bool busy_ = false;          // the busy mark
    bool Dragging = false;

    RunKeyWin runKey_;
    AutoRunner AutoRunner1;
    SystemAnsiCodePage codePage_;
    std::unique_ptr<DataFolderFilesWin> dataFiles_;
    std::unique_ptr<SettingsStore> store_;
};
