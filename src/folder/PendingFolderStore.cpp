/*
 * Holds the latest field text in pending_, tries the non-waiting store at once and again on each
 * retry_ timeout while the lock is busy; a completed store or a Failure clears it, and finish()
 * stops the timer and makes one last store that waits for the lock.
 */
#include "folder/PendingFolderStore.h"

#include "common/Failure.h"
#include "folder/Settings.h"
#include <utility>

PendingFolderStore::PendingFolderStore(Settings& settings, std::function<void()> failed,
                                       QObject* parent)
    : QObject(parent)
    , settings_(settings)
    , failed_(std::move(failed)) {
    retry_.setInterval(RetryInterval);
    connect(&retry_, &QTimer::timeout, this, &PendingFolderStore::tryStore);
}

void PendingFolderStore::store(const QString& folder) {
    pending_ = folder;
    tryStore();
}

void PendingFolderStore::tryStore() {
    if (!pending_) {
        retry_.stop();
        return;
    }
    try {
        // False means the lock is held: the text stays and the timer retries every 250 ms.
        if (!settings_.trySetOutputFolder(*pending_)) {
            retry_.start();
            return;
        }
    } catch (const Failure&) {
        pending_.reset();
        retry_.stop();
        if (failed_)
            failed_();
        return;
    }
    pending_.reset();
    retry_.stop();
}

bool PendingFolderStore::finish() {
    retry_.stop();
    if (!pending_)
        return true;
    // Cleared before storing, so a throw still leaves nothing pending.
    const QString folder = *std::exchange(pending_, std::nullopt);
    try {
        settings_.setOutputFolder(folder);
        return true;
    } catch (const Failure&) {
        return false;
    }
}
