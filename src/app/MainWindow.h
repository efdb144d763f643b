#pragma once

#include "control/SampleCreator.h"
#include <QCursor>
#include <QList>
#include <QMargins>
#include <QPair>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTreeView;
class Skin;
class ThumbnailView;

// The program's only window: the template list with its preview, the destination folder, and the
// buttons that create a presentation, browse for a folder and show help. It shows what the
// creator says and hands it what the user does; the work is the creator's.
class MainWindow : public QWidget, private SampleCreatorView {
    Q_OBJECT
public:
    MainWindow(SampleCreator& creator, Skin& skin, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up sequence; afterwards ended() says whether the program must end unshown.
    void runStartUp();
    bool ended() const { return ended_; }
    // runStartUp(), then the window is shown unless start-up ended the program. Returns whether
    // the program goes on to wait for events.
    bool start();

    // The hourglass over this window (never over its dialogs) while a create runs.
    void showBusyPointer(bool busy);
    // The pointer the push buttons show: the hand cursor file's, or Qt's pointing hand.
    QCursor handCursor() const { return handCursor_; }
    bool handCursorFromFile() const { return handCursorFromFile_; }

    QTreeView* templateList() const { return templateList_; }
    ThumbnailView* preview() const { return preview_; }
    QGroupBox* folderFrame() const { return folderFrame_; }
    QLineEdit* folderEdit() const { return folderEdit_; }
    QPushButton* createButton() const { return createButton_; }
    QPushButton* helpButton() const { return helpButton_; }
    QPushButton* browseButton() const { return browseButton_; }
    // Holds the controls when the screen is too small for the window, else null.
    QScrollArea* scrollArea() const { return scrollArea_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void setTabOrderAsLaidOut();
    void fitToScreen();

    // What the creator asks of the window.
    QWidget* window() override { return this; }
    void applySkin(const QString& skinFile) override;
    void setCaption(const QString& caption) override;
    void setStartIcon() override;
    void setHandCursor(const QString& cursorFile) override;
    void setListHeader() override;
    void fitListColumn() override;
    qreal previewRatio() const override;
    void showPreview(const QImage& picture, const QString& displayName) override;
    void selectRow(int row) override;
    void setFolderText(const QString& text) override;
    void showBusy(bool busy) override { showBusyPointer(busy); }

    SampleCreator& creator_;
    Skin& skin_;
    bool ended_ = false;
    bool centred_ = false;
    QCursor handCursor_{Qt::PointingHandCursor};
    bool handCursorFromFile_ = false;
    bool busy_ = false;
    QList<QPair<QPointer<QWidget>, QCursor>> ownPointers_;

    QTreeView* templateList_ = nullptr;
    ThumbnailView* preview_ = nullptr;
    QGroupBox* folderFrame_ = nullptr;
    QLineEdit* folderEdit_ = nullptr;
    QPushButton* createButton_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    QPushButton* browseButton_ = nullptr;
    QScrollArea* scrollArea_ = nullptr;
    QMargins fittedFrame_; // the window frame a fitted window was made to leave room for
};
