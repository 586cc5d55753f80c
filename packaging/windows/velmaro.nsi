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
!include "LogicLib.nsh"
!include "FileFunc.nsh"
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

; A file that cannot be written sets the error flag, with no question even
; in a silent install; the install then stops, says so, and takes back what
; it has put in place (.onInstFailed).
SetOverwrite try

Var madeFolder  ; the outermost folder this install made for $INSTDIR, empty when $INSTDIR was there
Var writing     ; 1 once this install has begun to put things in place

; The outermost of $INSTDIR and the folders above it that are not there yet.
Function FindFolderToMake
  StrCpy $madeFolder ""
  StrCpy $0 "$INSTDIR"
  ${DoUntil} ${FileExists} "$0\*.*"
    StrCpy $madeFolder $0
    ${GetParent} $0 $1
    ${If} $1 == ""
    ${OrIf} $1 == $0
      ${Break}
    ${EndIf}
    StrCpy $0 $1
  ${Loop}
  ; Installed again into the same folder: the folders the first install made.
  ${If} $madeFolder == ""
    ReadRegStr $1 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $1 == $INSTDIR
      ReadRegStr $madeFolder HKCU "${UNINSTALL_KEY}" "MadeFolder"
    ${EndIf}
  ${EndIf}
FunctionEnd

; Stops the install with MESSAGE, in a box unless it is silent; the exit
; status is then 2.
!macro Fail MESSAGE
  DetailPrint "${MESSAGE}"
  MessageBox MB_OK|MB_ICONSTOP "${MESSAGE}" /SD IDOK
  Abort "${MESSAGE}"
!macroend

; Removes the folders from $0 up to and including $1, each only if it is
; empty, and only when $1 is $0 or a folder above it.
!macro RemoveMadeFolders un
  Function ${un}RemoveMadeFolders
    ${If} $1 == ""
      Return
    ${EndIf}
    StrLen $2 $1
    StrCpy $3 $0 $2     ; as long a start of $0 as $1
    StrCpy $4 $0 1 $2   ; and the character after it
    ${If} $3 != $1
      Return
    ${EndIf}
    ${If} $4 != ""
    ${AndIf} $4 != "\"
      Return
    ${EndIf}
    ${Do}
      RMDir $0
      ${IfThen} $0 == $1 ${|} ${Break} ${|}
      ${GetParent} $0 $0
      ${IfThen} $0 == "" ${|} ${Break} ${|}
    ${Loop}
  FunctionEnd
!macroend
!insertmacro RemoveMadeFolders ""
!insertmacro RemoveMadeFolders "un."

Section
  Call FindFolderToMake
  ; A game that is running holds velmaro.exe: nothing is changed then.
  ${If} ${FileExists} "$INSTDIR\velmaro.exe"
    ClearErrors
    FileOpen $0 "$INSTDIR\velmaro.exe" a
    ${If} ${Errors}
      !insertmacro Fail "Velmaro cannot be installed: $INSTDIR\velmaro.exe is in use or cannot be written. Close the game and run the installer again."
    ${EndIf}
    FileClose $0
  ${EndIf}

  StrCpy $writing 1
  ClearErrors
  SetOutPath "$INSTDIR"
  File "/oname=velmaro.exe" "${PROGRAM}"
  !insertmacro InstallPictures
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ${If} ${Errors}
    !insertmacro Fail "Velmaro cannot be installed: a file in $INSTDIR cannot be written."
  ${EndIf}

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
  ${If} $madeFolder != ""
    WriteRegStr HKCU "${UNINSTALL_KEY}" "MadeFolder" "$madeFolder"
  ${Else}
    DeleteRegValue HKCU "${UNINSTALL_KEY}" "MadeFolder"
  ${EndIf}
  ${If} ${Errors}
    !insertmacro Fail "Velmaro cannot be installed: its Start-menu entry or its entry among the installed apps cannot be written."
  ${EndIf}
SectionEnd

; A failed install takes back what it put in place, so that Velmaro is
; either installed whole or not at all.
Function .onInstFailed
  ${If} $writing != 1
    Return
  ${EndIf}
  Delete "$SMPROGRAMS\Velmaro.lnk"
  Delete "$INSTDIR\velmaro.exe"
  !insertmacro RemovePictures
  Delete "$INSTDIR\uninstall.exe"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  StrCpy $0 "$INSTDIR"
  StrCpy $1 $madeFolder
  Call RemoveMadeFolders
FunctionEnd

; Removes only what the installer put there, then the folder if it is empty,
; and the empty folders above it that the installer made for it.
Section "Uninstall"
  ReadRegStr $madeFolder HKCU "${UNINSTALL_KEY}" "MadeFolder"
  Delete "$SMPROGRAMS\Velmaro.lnk"
  Delete "$INSTDIR\velmaro.exe"
  !insertmacro RemovePictures
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  StrCpy $0 "$INSTDIR"
  StrCpy $1 $madeFolder
  Call un.RemoveMadeFolders
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
