/*
 * Collects what decides whether a timer can wake the computer: the power source, the active plan's
 * wake-timer values and the Modern Standby flag. The plan's two values need the active scheme, so
 * they are read only once that is known. An answer that cannot be had leaves its field of the
 * PowerReport empty, and the other reads go on.
 */
#include "alarms/power_plan_win.h"

#include <windows.h>
#include <powrprof.h>

#include <cstddef>

#include "platform/system_function_win.h"

namespace {

// The sleep settings' subgroup and its "Allow wake timers" setting.
constexpr GUID SleepSubgroup{0x238c9fa8, 0x0aad, 0x41ed, {0x83, 0xf4, 0x97, 0xbe, 0x24, 0x2c, 0x8f, 0x20}};
constexpr GUID AllowWakeTimers{0xbd3b718a, 0x0680, 0x4d9d, {0x8a, 0xb2, 0xe1, 0xd2, 0xb4, 0xac, 0x80, 0x6d}};

constexpr const wchar_t* PowerLibrary = L"powrprof.dll";

using ActiveSchemeReader = decltype(&PowerGetActiveScheme);
using ValueIndexReader = decltype(&PowerReadACValueIndex);
using CapabilitiesReader = decltype(&GetPwrCapabilities);

// Windows' own header names the byte at 0x14 AoAc (after FastSystemS4,
// Hiberboot and WakeAlarmPresent); MinGW's still calls those three spare.
constexpr std::size_t ModernStandbyOffset = 0x14;
// Read takes this byte by its offset, so a header with another layout must stop the build.
// FastSystemS4 lies at 0x11, and 0x11 + 3 = 0x14.
static_assert(offsetof(SYSTEM_POWER_CAPABILITIES, FastSystemS4) + 3 == ModernStandbyOffset);

std::optional<uint32_t> readWakeTimers(ValueIndexReader read, const GUID& scheme) {
    DWORD value = 0;
    // The null test comes first, so a function that was not found is never called.
    if (!read || read(nullptr, &scheme, &SleepSubgroup, &AllowWakeTimers, &value) != ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

}  // namespace

PowerReport SystemPowerQuery::Read() {
    PowerReport report;
    // ACLineStatus is 0 on battery and 1 on mains power, so only these two values fill onBattery.
    SYSTEM_POWER_STATUS status{};
    // 255: Windows does not know.
    if (GetSystemPowerStatus(&status) && status.ACLineStatus <= 1) report.onBattery = status.ACLineStatus == 0;

    const auto activeScheme = SystemFunction<ActiveSchemeReader>(PowerLibrary, "PowerGetActiveScheme");
    GUID* scheme = nullptr;
    if (activeScheme && activeScheme(nullptr, &scheme) == ERROR_SUCCESS && scheme) {
        report.allowWakeTimersPluggedIn =
            readWakeTimers(SystemFunction<ValueIndexReader>(PowerLibrary, "PowerReadACValueIndex"), *scheme);
        // The battery reader takes the same parameters as the mains one, so one pointer type
        // serves both.
        report.allowWakeTimersOnBattery =
            readWakeTimers(SystemFunction<ValueIndexReader>(PowerLibrary, "PowerReadDCValueIndex"), *scheme);
    }
    // PowerGetActiveScheme allocates the GUID and leaves freeing it to the caller; both reads
    // above still need it.
    if (scheme) LocalFree(scheme);

    SYSTEM_POWER_CAPABILITIES capabilities{};
    const auto readCapabilities = SystemFunction<CapabilitiesReader>(PowerLibrary, "GetPwrCapabilities");
    if (readCapabilities && readCapabilities(&capabilities))
        report.modernStandby = reinterpret_cast<const BYTE*>(&capabilities)[ModernStandbyOffset] != 0;
    return report;
}
