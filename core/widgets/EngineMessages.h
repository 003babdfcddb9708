// The engine's refusals, shown to the user: the engine reports a refused
// input through its message sink and returns; the main program shows the
// text in a message box on the user-interface thread and remembers that the
// running task was refused, so the task ends without showing stale results.
#pragma once

// Installs the handler in the engine.
void InstallEngineMessageHandler();

// Set by every engine message; a task clears it before its engine calls and
// tests it after them.
bool EngineRefused();
void ClearEngineRefused();
// Marks the running task refused again (a computation that cleared the
// mark for its own engine calls hands back an earlier refusal).
void MarkEngineRefused();
