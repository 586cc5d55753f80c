; The Windows installer of Velmaro: velmaro.exe and its pictures in one
; folder of the user's own (no administrator needed), a Start-menu shortcut
; that starts the game in that folder, where it reads its pictures, and an
; uninstaller listed among the installed apps.
;
; Run over an earlier install, or again, it replaces the files in place and
; keeps the folder, the shortcut and the entry among the installed apps.
;
; makensis defines, from the build:
;   VERSION   the version, three numbers
;   PROGRAM   velmaro.exe
;   PAYLOAD   payload.nsh: the macro ForEachPicture
;   ICON      the program's .ico
;   OUTFILE   the installer to write

Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel user

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmaro"
!define SHORTCUT "$SMPROGRAMS\Velmaro.lnk"
; Where a file that was there already waits while its new version is
; written: NAME.old beside it.
!define ASIDE ".old"
; The longest path the install writes, $INSTDIR\uninstall.exe.old, has to
; fit in Windows' MAX_PATH of 260 characters with its terminating null, or
; the files cannot be written and the game cannot start from the folder:
; the folder has at most 259 characters less those 18.
!define MAX_FOLDER_LENGTH 241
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

Var madeFolder   ; the outermost folder this install made for $INSTDIR, empty when $INSTDIR was there
Var writing      ; 1 once this install has begun to put things in place, 2 once it writes its files
Var hadShortcut  ; 1 when the Start-menu shortcut was there before this install
Var hadEntry     ; 1 when the entry among the installed apps was there before this install

; Each file of the install, as MACRO NAME SOURCE; the uninstaller, which the
; install writes itself, has no source.
!macro ForEachFile MACRO
  !insertmacro ${MACRO} "velmaro.exe" "${PROGRAM}"
  !insertmacro ForEachPicture ${MACRO}
  !insertmacro ${MACRO} "uninstall.exe" ""
!macroend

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
  ClearErrors
FunctionEnd

; Stops the install with MESSAGE, in a box unless it is silent; the exit
; status is then 2.
!macro Fail MESSAGE
  DetailPrint "${MESSAGE}"
  MessageBox MB_OK|MB_ICONSTOP "${MESSAGE}" /SD IDOK
  Abort "${MESSAGE}"
!macroend

; A file of an earlier install is moved aside while the new one is written:
; a failed install puts it back, a whole one removes it. A folder of that
; name is left where it is, and the new file then cannot be written.
!macro ClearAside NAME SOURCE
  Delete "$INSTDIR\${NAME}${ASIDE}"
!macroend
!macro SetAside NAME SOURCE
  ${If} ${FileExists} "$INSTDIR\${NAME}"
  ${AndIfNot} ${FileExists} "$INSTDIR\${NAME}\*.*"
    Rename "$INSTDIR\${NAME}" "$INSTDIR\${NAME}${ASIDE}"
    ${If} ${Errors}
      !insertmacro Fail "Velmaro cannot be installed: $INSTDIR\${NAME} cannot be replaced. Close what uses it and run the installer again."
    ${EndIf}
  ${EndIf}
!macroend
!macro PutFile NAME SOURCE
  !if "${SOURCE}" == ""
    WriteUninstaller "$INSTDIR\${NAME}"
  !else
    File "/oname=${NAME}" "${SOURCE}"
  !endif
  ${If} ${Errors}
    !insertmacro Fail "Velmaro cannot be installed: $INSTDIR\${NAME} cannot be written."
  ${EndIf}
!macroend
; After a failure: the file as it was before this install, or none. Until
; every earlier file is aside, a file with none aside is an earlier one.
!macro TakeBack NAME SOURCE
  ${If} ${FileExists} "$INSTDIR\${NAME}${ASIDE}"
    Delete "$INSTDIR\${NAME}"
    Rename "$INSTDIR\${NAME}${ASIDE}" "$INSTDIR\${NAME}"
  ${ElseIf} $writing == 2
    Delete "$INSTDIR\${NAME}"
  ${EndIf}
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

; Fails unless velmaro.exe in $INSTDIR can be opened for writing, as it
; cannot while the game runs from there.
!macro CheckNotRunning MESSAGE
  ${If} ${FileExists} "$INSTDIR\velmaro.exe"
    ClearErrors
    FileOpen $0 "$INSTDIR\velmaro.exe" a
    ${If} ${Errors}
      !insertmacro Fail "${MESSAGE}"
    ${EndIf}
    FileClose $0
  ${EndIf}
!macroend

Section
  ; Refused before anything is written: a folder too long for its files,
  ; and a game running from it.
  StrLen $0 "$INSTDIR"
  ${If} $0 > ${MAX_FOLDER_LENGTH}
    !insertmacro Fail "Velmaro cannot be installed in $INSTDIR: its path is too long for Windows. Choose a folder of at most ${MAX_FOLDER_LENGTH} characters."
  ${EndIf}
  !insertmacro CheckNotRunning "Velmaro cannot be installed: $INSTDIR\velmaro.exe is in use or cannot be written. Close the game and run the installer again."

  Call FindFolderToMake
  StrCpy $hadShortcut 0
  ${If} ${FileExists} "${SHORTCUT}"
    StrCpy $hadShortcut 1
  ${EndIf}
  StrCpy $hadEntry 0
  ClearErrors
  EnumRegValue $0 HKCU "${UNINSTALL_KEY}" 0
  ${IfNot} ${Errors}
    StrCpy $hadEntry 1
  ${EndIf}

  StrCpy $writing 1
  ClearErrors
  SetOutPath "$INSTDIR"
  ${If} ${Errors}
    !insertmacro Fail "Velmaro cannot be installed: the folder $INSTDIR cannot be made."
  ${EndIf}
  !insertmacro ForEachFile ClearAside
  ClearErrors
  !insertmacro ForEachFile SetAside
  StrCpy $writing 2
  !insertmacro ForEachFile PutFile

  ; The shortcut's working folder is the output folder: the install folder.
  CreateShortcut "${SHORTCUT}" "$INSTDIR\velmaro.exe" "" "$INSTDIR\velmaro.exe" 0
  ${If} ${Errors}
    !insertmacro Fail "Velmaro cannot be installed: its Start-menu entry ${SHORTCUT} cannot be written."
  ${EndIf}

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
  ${EndIf}
  ${If} ${Errors}
    !insertmacro Fail "Velmaro cannot be installed: its entry among the installed apps cannot be written."
  ${EndIf}
  ; Into a folder that was there: no folder to remove with it, whatever an
  ; install elsewhere made (and none is there to delete when there was none).
  ${If} $madeFolder == ""
    DeleteRegValue HKCU "${UNINSTALL_KEY}" "MadeFolder"
  ${EndIf}

  ; Whole: the earlier files aside are no longer needed.
  !insertmacro ForEachFile ClearAside
  ClearErrors
SectionEnd

; A failed install takes back what it put in place and puts back what it
; moved aside, so that what was there before is there again, whole.
Function .onInstFailed
  ${If} $writing == ""
    Return
  ${EndIf}
  ${If} $hadShortcut == 0
    Delete "${SHORTCUT}"
  ${EndIf}
  ${If} $hadEntry == 0
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ${EndIf}
  !insertmacro ForEachFile TakeBack
  StrCpy $0 "$INSTDIR"
  StrCpy $1 $madeFolder
  Call RemoveMadeFolders
FunctionEnd

; Removes only what the installer put there, then the folder if it is empty,
; and the empty folders above it that the installer made for it. With the
; game running from the folder it removes nothing and says so; a file that
; cannot be removed keeps the shortcut and the entry among the installed
; apps, from where the uninstall can be run again.
!macro RemoveFile NAME SOURCE
  Delete "$INSTDIR\${NAME}"
!macroend
; $2 the last file of the install still there, apart from the uninstaller,
; which a run in place (_?=) cannot remove.
!macro FindLeft NAME SOURCE
  !if "${NAME}" != "uninstall.exe"
    ${If} ${FileExists} "$INSTDIR\${NAME}"
      StrCpy $2 "${NAME}"
    ${EndIf}
  !endif
!macroend
; $5 1 when nothing but the uninstaller is left in $INSTDIR, else 0.
Function un.OnlyUninstallerLeft
  StrCpy $5 1
  FindFirst $6 $7 "$INSTDIR\*.*"
  ${DoWhile} $7 != ""
    ${If} $7 != "."
    ${AndIf} $7 != ".."
    ${AndIf} $7 != "uninstall.exe"
      StrCpy $5 0
    ${EndIf}
    FindNext $6 $7
  ${Loop}
  FindClose $6
FunctionEnd

Section "Uninstall"
  !insertmacro CheckNotRunning "Velmaro is running from $INSTDIR and cannot be uninstalled. Close the game and uninstall it again."
  ReadRegStr $madeFolder HKCU "${UNINSTALL_KEY}" "MadeFolder"
  !insertmacro ForEachFile RemoveFile
  StrCpy $2 ""
  !insertmacro ForEachFile FindLeft
  ${If} $2 != ""
    !insertmacro Fail "Velmaro cannot be uninstalled: $INSTDIR\$2 cannot be removed. Close what uses it and uninstall again."
  ${EndIf}
  Delete "${SHORTCUT}"
  ; The uninstaller that started this copy of itself may not have let go of
  ; uninstall.exe yet, and while it holds it, it stays, or its folder does:
  ; while nothing else is left, the folder is tried again for ten seconds.
  StrCpy $3 0
  ${Do}
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    ${IfNot} ${FileExists} "$INSTDIR\*.*"
      ${Break}
    ${EndIf}
    Call un.OnlyUninstallerLeft
    ${If} $5 == 0
    ${OrIf} $3 >= 40
      ${Break}
    ${EndIf}
    IntOp $3 $3 + 1
    Sleep 250
  ${Loop}
  StrCpy $0 "$INSTDIR"
  StrCpy $1 $madeFolder
  Call un.RemoveMadeFolders
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
