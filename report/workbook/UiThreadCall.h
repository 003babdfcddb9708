// Runs a piece of work on the user-interface thread and waits for it: at once
// when the caller is that thread, else through a blocking queued call. An
// exception raised by the work reaches the caller on its own thread.
#pragma once

#include <functional>

void RunOnUiThread(const std::function<void()> &aWork);
