#pragma once

#include <QObject>
#include <QThread>
#include <functional>
#include <memory>

// Runs a task on a thread of its own from the moment it is made, and waits for it when it goes,
// whatever happens in between: Qt ends the program when a running QThread is destroyed. A QThread,
// not a plain thread: the tasks use Qt objects, and Qt adopts a plain thread that does, whose
// clean-up on Windows can crash when it ends. What the task writes is the caller's to read after
// wait(), or in the continuation.
class BackgroundTask {
public:
    explicit BackgroundTask(std::function<void()> task)
        : thread_(QThread::create(std::move(task))) {
        thread_->start();
    }

    // Once the task has ended, then runs on context's thread (the GUI thread for a window's
    // object), from its event loop, unless context is gone by then.
    BackgroundTask(std::function<void()> task, QObject* context, std::function<void()> then)
        : thread_(QThread::create(std::move(task))) {
        QObject::connect(thread_.get(), &QThread::finished, context, std::move(then),
                         Qt::QueuedConnection);
        thread_->start();
    }

    BackgroundTask(const BackgroundTask&) = delete;
    BackgroundTask& operator=(const BackgroundTask&) = delete;
    ~BackgroundTask() { wait(); }

    void wait() { thread_->wait(); }

private:
    std::unique_ptr<QThread> thread_;
};
