; The Windows installer of Velmaro: velmaro.exe and its pictures in one
; folder of the user's own (no administrator needed), a Start-menu shortcut
; that starts the game in that folder, where it reads its pictures, and an
; uninstaller listed among the installed apps.
;
; makensis defines, from the build:
;   VERSION   the version, three numbers
;   PROGRAM   velmaro.exe
;   PAYLOAD   payload.nsh: the macros InstallPictures and RemovePictures
;   ICON      the program's .ico
;   OUTFILE   the installer to write

Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel user

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmaro"
!include "${PAYLOAD}"

Name "Velmaro"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$LOCALAPPDATA\Programs\Velmaro"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "Velmaro"
VIAddVersionKey "FileDescription" "Velmaro setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "© 2026 the Velmaro team"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section
  SetOutPath "$INSTDIR"
  File "/oname=velmaro.exe" "${PROGRAM}"
  !insertmacro InstallPictures
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The shortcut's working folder is the output folder: the install folder.
  CreateShortcut "$SMPROGRAMS\Velmaro.lnk" "$INSTDIR\velmaro.exe" "" "$INSTDIR\velmaro.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Velmaro"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Velmaro team"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\velmaro.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes only what the installer put there, then the folder if it is empty.
Section "Uninstall"
  Delete "$SMPROGRAMS\Velmaro.lnk"
  Delete "$INSTDIR\velmaro.exe"
  !insertmacro RemovePictures
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
