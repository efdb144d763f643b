#pragma once

// Gives screen readers the roles Qt cannot tell from our widgets' classes: the main window, a plain
// QWidget, is announced as the application's frame (Qt would call it a client area, a "filler"),
// and the preview as a picture. Safe to call more than once.
void installAccessibleRoles();
