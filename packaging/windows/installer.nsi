; SPDX-FileCopyrightText: 2026 the lampe developers
; SPDX-License-Identifier: MIT
; lampe's installer for 64-bit Windows, built with makensis by
; scripts/cross-windows.sh from the unpacked folder:
;   makensis -DVERSION=1.1.0 -DFOLDER=DIR -DREADMES=DIR -DICON=lampe.ico
;            -DSIGN=sign-windows.sh -DOUTFILE=setup.exe installer.nsi
; In French, English or German; for the user alone (the default, no
; administrator needed) or for every user of the machine; Start-menu
; shortcuts to the program and its manual; an entry in the installed
; programs; an uninstaller, signed as it is made, that speaks the language
; chosen at install and removes all lampe added, its settings too. /S
; installs silently, /AllUsers for everyone. READMES holds the folder's
; READMEs as they read once installed.
Unicode true
Target amd64-unicode  ; a 64-bit installer, as the program is
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define APP "lampe"
!define PUBLISHER "the lampe developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\lampe"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "${APP}"
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_MUI
!include MultiUser.nsh
!include MUI2.nsh
!include x64.nsh
!include FileFunc.nsh

Name "${APP} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${APP} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${APP}"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "FileDescription" "${APP} ${VERSION} installer"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (C) 2026 ${PUBLISHER}. MIT licence."

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_LANGDLL_ALLLANGUAGES
; The language chosen is remembered beside the entry in the installed
; programs: the uninstaller speaks it, and an installer run again asks no more.
!define MUI_LANGDLL_REGISTRY_ROOT SHCTX
!define MUI_LANGDLL_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MUI_LANGDLL_REGISTRY_VALUENAME "Language"
; The box that asks for the language is titled in the system's language.
Var LanguageBoxTitle
Var LanguageBoxText
!define MUI_LANGDLL_WINDOWTITLE "$LanguageBoxTitle"
!define MUI_LANGDLL_INFO "$LanguageBoxText"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${FOLDER}\licences\lampe.LICENSE.txt"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\lampe.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"

LangString ManualShortcut ${LANG_FRENCH} "Manuel de lampe"
LangString ManualShortcut ${LANG_ENGLISH} "lampe manual"
LangString ManualShortcut ${LANG_GERMAN} "lampe-Handbuch"
LangString ManualPage ${LANG_FRENCH} "lampe.fr.html"
LangString ManualPage ${LANG_ENGLISH} "lampe.html"
LangString ManualPage ${LANG_GERMAN} "lampe.de.html"

; The uninstaller is signed as it is made, before it goes into the setup.
!uninstfinalize '"${SIGN}" "%1"' = 0

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "lampe needs 64-bit Windows."
    Abort
  ${EndIf}
  SetRegView 64
  !insertmacro MULTIUSER_INIT
  ; $LANGUAGE is the system's, where the installer has it.
  ${If} $LANGUAGE == ${LANG_FRENCH}
    StrCpy $LanguageBoxTitle "Langue de l'installation"
    StrCpy $LanguageBoxText "Choisissez la langue de l'installation de lampe."
  ${ElseIf} $LANGUAGE == ${LANG_GERMAN}
    StrCpy $LanguageBoxTitle "Sprache der Installation"
    StrCpy $LanguageBoxText "Wählen Sie die Sprache der Installation von lampe."
  ${Else}
    StrCpy $LanguageBoxTitle "Installer language"
    StrCpy $LanguageBoxText "Choose the language of lampe's installer."
  ${EndIf}
  !insertmacro MUI_LANGDLL_DISPLAY
FunctionEnd

Function un.onInit
  SetRegView 64
  !insertmacro MULTIUSER_UNINIT
  !insertmacro MUI_UNGETLANGUAGE
FunctionEnd

Section "lampe"
  SetOutPath "$INSTDIR"
  File /r "${FOLDER}\*"
  File "/oname=README.txt" "${READMES}\README.txt"
  File "/oname=README.fr.txt" "${READMES}\README.fr.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\lampe.lnk" "$INSTDIR\lampe.exe" "" "$INSTDIR\lampe.exe" 0
  CreateShortCut "$SMPROGRAMS\$(ManualShortcut).lnk" "$INSTDIR\manual\$(ManualPage)"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Language" $LANGUAGE
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${APP} ${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\lampe.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\lampe.lnk"
  ; The manual's entry, under whichever language's name it was given.
  Delete "$SMPROGRAMS\Manuel de lampe.lnk"
  Delete "$SMPROGRAMS\lampe manual.lnk"
  Delete "$SMPROGRAMS\lampe-Handbuch.lnk"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  ; The settings the program keeps for the user who uninstalls it.
  DeleteRegKey HKCU "Software\lampe"
  RMDir /r "$INSTDIR"
SectionEnd
