; Orlimo's installer and uninstaller. Per user and without administrator
; rights: the program, its frame image and help page into
; %LOCALAPPDATA%\Programs\Orlimo, a Start-menu shortcut and an entry in Apps &
; Features, all under the current user. Built by dist/CMakeLists.txt, which
; passes RELEASE_HEADER (the shared names), SHIPPED (the folder of the three
; files), ICON, SIDE_PICTURE and OUTFILE.

; A 64-bit installer for the 64-bit program: it runs where the program can.
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma
; No file dates in the installer, so its bytes follow the files' bytes alone.
SetDateSave off

!include "${RELEASE_HEADER}"
!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include nsDialogs.nsh
!include WinMessages.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define UNINSTALLER "uninstall.exe"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"
!define SETTINGS_FOLDER "$DOCUMENTS\${DATA_FOLDER}"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
BrandingText "${PRODUCT} ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${SIDE_PICTURE}"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_WELCOME
Page custom OptionsPage OptionsPageLeave
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\orlimo.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start ${PRODUCT} now"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
UninstPage custom un.SettingsPage un.SettingsPageLeave
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${COMPANY}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "${COPYRIGHT}"

; Whether the clock starts with Windows now, and what the user chose; the
; choice starts as things are, so a silent install changes nothing there.
Var StartsWithWindows
Var StartWithWindows
Var StartWithWindowsBox
; Unticked unless the user ticks it; a silent uninstall keeps the settings.
Var RemoveSettings
Var RemoveSettingsBox

; Asks a running clock to close, as a user's close would (it saves its place
; and settings on the way out), and waits for its process to end, a few
; seconds at most, so that its files can be replaced or removed.
!macro CloseRunningClock prefix
Function ${prefix}CloseRunningClock
  FindWindow $0 "${CLOCK_WINDOW_CLASS}"
  ${If} $0 = 0
    Return
  ${EndIf}
  System::Call "user32::GetWindowThreadProcessId(p r0, *i .r1)"
  ; SYNCHRONIZE: enough to wait for it.
  System::Call "kernel32::OpenProcess(i 0x00100000, i 0, i r1) p .r2"
  SendMessage $0 ${WM_CLOSE} 0 0 /TIMEOUT=3000
  ${If} $2 P<> 0
    System::Call "kernel32::WaitForSingleObject(p r2, i 5000)"
    System::Call "kernel32::CloseHandle(p r2)"
  ${EndIf}
FunctionEnd
!macroend
!insertmacro CloseRunningClock ""
!insertmacro CloseRunningClock "un."

; The start-with-Windows byte of the settings record, when there is a whole
; record: the clock applies the record to the Run value at every start, so
; the two must agree. Without a record the clock keeps the Run value as it
; finds it. $0: 0 or 1.
Function SetStartWithWindowsInRecord
  ; Mode "a" would create a missing file; a missing record stays missing.
  ${IfNot} ${FileExists} "${SETTINGS_FOLDER}\${SETTINGS_FILE}"
    Return
  ${EndIf}
  FileOpen $1 "${SETTINGS_FOLDER}\${SETTINGS_FILE}" a
  ${If} $1 == ""
    Return
  ${EndIf}
  FileSeek $1 0 END $2
  ${If} $2 = ${SETTINGS_FILE_SIZE}
    FileSeek $1 ${START_WITH_WINDOWS_AT} SET
    FileWriteByte $1 $0
  ${EndIf}
  FileClose $1
FunctionEnd

Function .onInit
  StrCpy $StartsWithWindows 0
  ReadRegStr $0 HKCU "${RUN_KEY}" "${RUN_VALUE}"
  ReadRegStr $1 HKLM "${RUN_KEY}" "${RUN_VALUE}"
  ${If} "$0$1" != ""
    StrCpy $StartsWithWindows 1
  ${EndIf}
  StrCpy $StartWithWindows $StartsWithWindows
FunctionEnd

Function OptionsPage
  !insertmacro MUI_HEADER_TEXT "Options" "Choose how ${PRODUCT} starts."
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateCheckbox} 0 0 100% 12u "Start ${PRODUCT} when Windows starts"
  Pop $StartWithWindowsBox
  ${NSD_SetState} $StartWithWindowsBox $StartWithWindows
  nsDialogs::Show
FunctionEnd

Function OptionsPageLeave
  ${NSD_GetState} $StartWithWindowsBox $StartWithWindows
FunctionEnd

Section "Install"
  Call CloseRunningClock
  SetOutPath "$INSTDIR"
  File "${SHIPPED}\orlimo.exe"
  File "${SHIPPED}\orm.pro"
  File "${SHIPPED}\orm2x.pro"
  File "${SHIPPED}\orm.htm"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  CreateShortcut "${SHORTCUT}" "$INSTDIR\orlimo.exe" "" "$INSTDIR\orlimo.exe" 0 \
                 SW_SHOWNORMAL "" "${DESCRIPTION}"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${COMPANY}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\orlimo.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0

  ; The same quoted value the clock's own option writes, in the current
  ; user's hive, and no machine-wide one beside it where this user may
  ; remove that.
  ${If} $StartWithWindows = 1
    DeleteRegValue HKLM "${RUN_KEY}" "${RUN_VALUE}"
    WriteRegStr HKCU "${RUN_KEY}" "${RUN_VALUE}" '"$INSTDIR\orlimo.exe"'
  ${ElseIf} $StartsWithWindows = 1
    DeleteRegValue HKCU "${RUN_KEY}" "${RUN_VALUE}"
    DeleteRegValue HKLM "${RUN_KEY}" "${RUN_VALUE}"
  ${EndIf}
  ${If} $StartWithWindows <> $StartsWithWindows
    StrCpy $0 $StartWithWindows
    Call SetStartWithWindowsInRecord
  ${EndIf}
SectionEnd

Function un.SettingsPage
  !insertmacro MUI_HEADER_TEXT "Your settings" \
    "${PRODUCT}'s settings and alarms are kept in Documents\${DATA_FOLDER}."
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateCheckbox} 0 0 100% 12u "Also remove my settings"
  Pop $RemoveSettingsBox
  nsDialogs::Show
FunctionEnd

Function un.SettingsPageLeave
  ${NSD_GetState} $RemoveSettingsBox $RemoveSettings
FunctionEnd

Section "Uninstall"
  Call un.CloseRunningClock
  Delete "$INSTDIR\orlimo.exe"
  Delete "$INSTDIR\orm.pro"
  Delete "$INSTDIR\orm2x.pro"
  Delete "$INSTDIR\orm.htm"
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  Delete "${SHORTCUT}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegValue HKCU "${RUN_KEY}" "${RUN_VALUE}"
  DeleteRegValue HKLM "${RUN_KEY}" "${RUN_VALUE}"
  ${If} $RemoveSettings = 1
    RMDir /r "${SETTINGS_FOLDER}"
    ; The maker's folder too, when nothing else of theirs is in it.
    ${GetParent} "${SETTINGS_FOLDER}" $0
    RMDir "$0"
  ${EndIf}
SectionEnd
