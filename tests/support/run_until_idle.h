#pragma once

// Lets the program finish everything it has started: runs the jobs of the shared worker pool to
// their end and the GUI thread's event loop until a pass delivers nothing, again and again while
// one starts work for the other. Tests check that something did not happen after this (and after
// moving their timers past the deadline), so an event that comes late is still caught. Threads
// of their own, such as the preview's, are not waited for.
void runUntilIdle();
