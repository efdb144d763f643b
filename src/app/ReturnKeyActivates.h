#pragma once

#include <QObject>

class QAbstractButton;
class QAbstractItemView;

// Return and Enter as desktop programs take them outside dialogs: on a focused push button they
// press it, on a list they activate its current row. Watches the widgets it is installed on.
class ReturnKeyActivates : public QObject {
    Q_OBJECT
public:
    explicit ReturnKeyActivates(QObject* parent = nullptr);
    void watch(QAbstractButton* button);
    void watch(QAbstractItemView* list);

signals:
    void rowActivated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
