#!/usr/bin/awk -f
# Prints an NSIS script whose installer, run silently, leaves what a file of
# installer_earlier/ says an earlier build's installer left: its folder, a
# line of text as each of its files, its shortcut and its entry among the
# installed apps, value by value.
# Usage: awk -v outfile=EXE -f installer_earlier.awk FIXTURE > SCRIPT.nsi
BEGIN { FS = "\t" }
# The fixture's Windows folders and its FOLDER as NSIS names them.
function nsis(text) {
  gsub(/%LOCALAPPDATA%/, "$LOCALAPPDATA", text)
  gsub(/%APPDATA%/, "$APPDATA", text)
  gsub(/FOLDER/, "$INSTDIR", text)
  return text
}
/^#/ || NF == 0 { next }
$1 == "folder" { folder = nsis($2) }
$1 == "file" { files[++file_count] = $2 }
$1 == "shortcut" { shortcut = nsis($2) }
$1 == "shortcut-target" { target = nsis($2) }
$1 == "shortcut-workdir" { workdir = nsis($2) }
$1 == "shortcut-icon" { icon = nsis($2) }
$1 == "key" { key = $2; sub(/^HKCU\\/, "", key) }
$1 == "value" { values[++value_count] = $2 FS $3 FS nsis($4) }
END {
  print "Unicode true"
  print "Target amd64-unicode"
  print "RequestExecutionLevel user"
  print "SilentInstall silent"
  print "OutFile \"" outfile "\""
  print "Section"
  print "  StrCpy $INSTDIR \"" folder "\""
  print "  CreateDirectory \"$INSTDIR\""
  for (i = 1; i <= file_count; i++) {
    print "  FileOpen $0 \"$INSTDIR\\" files[i] "\" w"
    print "  FileWrite $0 \"" files[i] " as an earlier build left it$\\r$\\n\""
    print "  FileClose $0"
  }
  print "  SetOutPath \"" workdir "\""
  print "  CreateShortcut \"" shortcut "\" \"" target "\" \"\" \"" icon "\" 0"
  for (i = 1; i <= value_count; i++) {
    split(values[i], v, FS)
    if (v[2] == "REG_DWORD") print "  WriteRegDWORD HKCU \"" key "\" \"" v[1] "\" " v[3]
    else print "  WriteRegStr HKCU \"" key "\" \"" v[1] "\" '" v[3] "'"
  }
  print "  IfErrors 0 +2"
  print "    SetErrorLevel 1"
  print "SectionEnd"
}
