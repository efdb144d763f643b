#include "app/ScreenFit.h"

#include <algorithm>

QSize fittedClientSize(QSize laidOut, QSize workArea, QMargins frame, int scrollBarExtent) {
    const int roomWide = std::max(1, workArea.width() - frame.left() - frame.right());
    const int roomHigh = std::max(1, workArea.height() - frame.top() - frame.bottom());
    if (laidOut.width() <= roomWide && laidOut.height() <= roomHigh)
        return laidOut;
    // A scroll bar on one side takes room on the other, which may then have to scroll too.
    bool scrollsDown = laidOut.height() > roomHigh;
    bool scrollsAcross = laidOut.width() + (scrollsDown ? scrollBarExtent : 0) > roomWide;
    scrollsDown = laidOut.height() + (scrollsAcross ? scrollBarExtent : 0) > roomHigh;
    scrollsAcross = laidOut.width() + (scrollsDown ? scrollBarExtent : 0) > roomWide;
    return QSize(std::min(laidOut.width() + (scrollsDown ? scrollBarExtent : 0), roomWide),
                 std::min(laidOut.height() + (scrollsAcross ? scrollBarExtent : 0), roomHigh));
}
