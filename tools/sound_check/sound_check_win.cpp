// Plays the sound bank through the real wave output, as the clock would
// around 13:00: the click on the first tick, the alarm at 13:00:00, the
// chimes on every tick (smooth motion), and the alarm again on every tick
// while it plays, as a second alarm would. The time is simulated from 12:59:59.7
// on, advancing with the real clock. Prints every start and every end, and
// reads and closes the failure notice when one shows, for run.sh to check.
#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "alarms/chimes.h"
#include "alarms/sound_bank.h"
#include "alarms/sound_failure_notice_win.h"
#include "alarms/wave_output_win.h"
#include "platform/wide_text_win.h"

namespace {

constexpr ULONGLONG SimulatedStart = ((12 * 60 + 59) * 60 + 59) * 1000ULL + 700;
constexpr ULONGLONG EndOfRun = ((13 * 60 + 0) * 60 + 3) * 1000ULL;
constexpr ULONGLONG Deadline = 30000;  // real milliseconds

DWORD uiThread = 0;
int reportsOnUiThread = 0;
int reportsElsewhere = 0;

// Checks on which thread the output's reports arrive.
class ThreadCheckingOutput : public WaveOutput {
public:
    explicit ThreadCheckingOutput(WaveOutput& inner) : inner_(inner) {}
    WaveOpenResult Open(const WaveFormat& format, std::function<void()> bufferDone) override {
        return inner_.Open(format, [bufferDone] {
            ++(GetCurrentThreadId() == uiThread ? reportsOnUiThread : reportsElsewhere);
            auto done = bufferDone;
            done();
        });
    }

private:
    WaveOutput& inner_;
};

struct Check {
    WaveOutputWin windowsOutput;
    ThreadCheckingOutput output{windowsOutput};
    SoundFailureNoticeWin notice;
    SoundBank bank{output, notice};
    ClockSettings settings;  // both chimes on
    ChimeMarks marks;
    ULONGLONG realStart = GetTickCount64();
    ULONGLONG now = SimulatedStart;
    int ticks = 0;
    ULONGLONG lastTick = 0;
    bool alarmRung = false;
    int restartsWhilePlaying = 0;
    int mostAtOnce = 0;
    bool playing[SoundCount] = {};
    HWND noticeBox = nullptr;
    int noticesSeen = 0;
    int ticksWhileNoticeOpen = 0;
};
Check* check = nullptr;

void print(const char* format, ...) {
    va_list args;
    va_start(args, format);
    vprintf(format, args);
    va_end(args);
    fflush(stdout);
}

std::string clockText(ULONGLONG ms) {
    char text[32];
    snprintf(text, sizeof text, "%02llu:%02llu:%02llu.%03llu", ms / 3600000, ms / 60000 % 60,
             ms / 1000 % 60, ms % 1000);
    return text;
}

// Logs each start the way the tick's callers make it.
class LoggingStarter : public SoundStarter {
public:
    bool StartSound(SoundId player) override {
        const bool started = check->bank.StartSound(player);
        print("start %s %s at %s%s%s\n", std::string(SoundOf(player).name).c_str(),
              started ? "ok" : "failed", clockText(check->now).c_str(), started ? "" : ": ",
              started ? "" : check->bank.LastError().c_str());
        return started;
    }
};
LoggingStarter starter;

void watchNotice() {
    HWND box = FindWindowW(L"#32770", L"Orlimo");
    if (box && box != check->noticeBox) {
        check->noticeBox = box;
        ++check->noticesSeen;
        wchar_t text[512] = {};
        GetDlgItemTextW(box, 0xFFFF, text, 512);  // the box's message text
        print("notice \"%s\"\n", Narrow(text).c_str());
    }
    if (check->noticeBox && IsWindow(check->noticeBox)) {
        if (++check->ticksWhileNoticeOpen == 10) PostMessageW(check->noticeBox, WM_COMMAND, IDOK, 0);
    }
}

void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
    const ULONGLONG elapsed = GetTickCount64() - check->realStart;
    if (check->ticks && elapsed - check->lastTick > 250)
        print("gap of %llu ms before %s\n", elapsed - check->lastTick, clockText(SimulatedStart + elapsed).c_str());
    check->lastTick = elapsed;
    check->now = SimulatedStart + elapsed;
    const auto hour = uint16_t(check->now / 3600000), minute = uint16_t(check->now / 60000 % 60),
               second = uint16_t(check->now / 1000 % 60);
    if (check->ticks++ == 0) starter.StartSound(SoundId::Click);
    if (minute == 0 && second == 0 && !check->alarmRung) {
        check->alarmRung = true;  // a recurrent alarm at 13:00, marked before it rings
        starter.StartSound(SoundId::AlarmRing);
    }
    CheckChimes(hour, minute, second, check->settings, check->marks, starter);
    if (check->bank.Playing(SoundId::AlarmRing)) {  // a second alarm while the first still rings
        check->bank.StartSound(SoundId::AlarmRing);
        ++check->restartsWhilePlaying;
    }

    bool anyPlaying = false;
    int playingNow = 0;
    for (const SoundInfo& sound : SoundTable()) {
        const bool now = check->bank.Playing(sound.player);
        if (check->playing[size_t(sound.player)] && !now)
            print("end %s at %s\n", std::string(sound.name).c_str(), clockText(check->now).c_str());
        check->playing[size_t(sound.player)] = now;
        anyPlaying |= now;
        playingNow += now;
    }
    if (playingNow > check->mostAtOnce) check->mostAtOnce = playingNow;
    watchNotice();

    const bool noticeOpen = check->noticeBox && IsWindow(check->noticeBox);
    if ((check->now >= EndOfRun && !anyPlaying && !noticeOpen) || elapsed > Deadline) {
        print("ticks %d\nnotices %d\nticks while notice open %d\nreports on ui thread %d, elsewhere %d\n"
              "alarm starts while it played %d\nmost playing at once %d\n",
              check->ticks, check->noticesSeen, check->ticksWhileNoticeOpen, reportsOnUiThread,
              reportsElsewhere, check->restartsWhilePlaying, check->mostAtOnce);
        print(elapsed > Deadline ? "deadline passed\n" : "finished\n");
        PostQuitMessage(0);
    }
}

}  // namespace

int wmain() {
    uiThread = GetCurrentThreadId();
    Check state;
    check = &state;
    SetTimer(nullptr, 0, 60, &tick);  // a timer procedure also runs inside the notice's own loop
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    check = nullptr;
    return 0;
}
