#pragma once

// Lets a screen reader see the menu as a list of the twelve topics (named by
// their titles, the one pointed at focused, the one on display selected)
// instead of the bare widget. Installed once; harmless to call again.
void installTopicMenuAccessibility();
