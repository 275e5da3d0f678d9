#pragma once
// A program built with DIETORIX_TEST_HOOKS (the dev build) and started with DIETORIX_TEST_DRIVER=1
// takes commands on its standard input and answers each on its standard output, one line each,
// so that a test can drive the real program from outside: edit the form, answer the Recover
// Documents dialog, save, and kill it at any moment. DIETORIX_TEST_RECOVERY_QUIET_MS shortens the
// quiet a recovery file waits for. Other builds have no driver: the calls do nothing.
//
//   edit K    name "Child K", then K + 50 g in row 1 (the field left)  ->  "edited K"
//   recover   Recover in the dialog once it shows  ->  "recovered ROWS", or "none" when the
//             start ended without one
//   state     ->  "state TITLE|MODIFIED|NAME" of the window in front
//   save      File Save  ->  "saved 1" or "saved 0"

namespace dietorix {

class DietorixApplication;

// Before the start: true when the driver runs.
bool InstallTestDriver(DietorixApplication& app);
// The start is complete: "ready".
void TestDriverStarted();

}  // namespace dietorix
