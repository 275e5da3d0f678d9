#pragma once
// Command ids of the menus, the toolbar and the accelerators. Plain numbers without Qt, so the
// shell, the help and their tests name a command the same way.

namespace dietorix::cmd {

inline constexpr int kFileNew = 57600, kFileOpen = 57601, kFileClose = 57602, kFileSave = 57603,
                     kFileSaveAs = 57604, kFilePrintSetup = 57606, kFilePrint = 57607,
                     kFilePrintPreview = 57608, kFileMru1 = 57616, kAppExit = 57665;
inline constexpr int kWindowNew = 57648, kWindowArrange = 57649, kWindowCascade = 57650,
                     kWindowTile = 57651;
inline constexpr int kAppAbout = 57664, kHelpIndex = 57666, kHelpUsing = 57667,
                     kContextHelp = 57668, kHelp = 57669;
inline constexpr int kViewToolbar = 59392, kViewStatusBar = 59393;
inline constexpr int kFoodSelections = 32768, kPrinterFont = 32771, kPageSetup = 32773,
                     kRecalculateBalance = 32774, kCalculateDietPlan = 32775, kResetMenu = 32776,
                     kFirstMenu = 32777, kLastMenu = 32778, kPreviousMenu = 32779,
                     kNextMenu = 32780, kClearMenu = 32781, kNotes = 32783,
                     kGeneralSettings = 32784, kHeightWeightTable = 32785, kHomePage = 32788,
                     kUpgrade = 32790, kTechnicalSupport = 32791, kBalanceExactly = 32792,
                     kBalanceAllExactly = 32793, kViewWeek = 32794, kImportFoods = 32795;
inline constexpr int kFilePrintWeek = 32810, kFileExportMenus = 32811;
inline constexpr int kPlanMenus = 32820;
inline constexpr int kFilePrintExchangeList = 32830, kFilePrintWeekExchanges = 32831;
inline constexpr int kRecordVisit = 32840, kVisits = 32841;
inline constexpr int kZoomIn = 32900, kZoomOut = 32901, kZoomToFit = 32902;
inline constexpr int kEditUndo = 57643, kEditRedo = 57644;
// Marks a separator in the toolbar's entry list.
inline constexpr int kSeparator = 0;

}  // namespace dietorix::cmd
