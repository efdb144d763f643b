#include "app/MainWindow.h"

#include "app/Accessibility.h"
#include "app/Appearance.h"
#include "app/CursorFile.h"
#include "app/ErrorReporting.h"
#include "app/ReturnKeyActivates.h"
#include "app/ScreenFit.h"
#include "app/ThumbnailView.h"
#include "common/Failure.h"
#include "common/Texts.h"
#include "control/OptionalFile.h"
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QResource>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <QWindow>

namespace {

// Geometry is kept in twips, the unit the layout was drawn in: 15 twips to a pixel at 96 dpi.
constexpr int twips(int t) {
    return t / 15;
}

QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

QFont arial(qreal points) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setWeight(QFont::Bold);
    return font;
}

// The window's own look, white with dark text, whatever the desktop's scheme. Every background
// role is set together with the text role drawn on it: a white background under a dark scheme's
// light text would hide the captions. A dark scheme's bevel and disabled colours are made for dark
// backgrounds, so under one the style's own light palette supplies them.
QPalette designedPalette(const QPalette& desktop) {
    const bool darkScheme = desktop.color(QPalette::Window).lightness() <
                            desktop.color(QPalette::WindowText).lightness();
    QPalette p = darkScheme ? QApplication::style()->standardPalette() : desktop;
    const QColor text(Qt::black);
    for (const auto& [background, foreground] : {std::pair{QPalette::Window, QPalette::WindowText},
                                                 std::pair{QPalette::Button, QPalette::ButtonText},
                                                 std::pair{QPalette::Base, QPalette::Text}}) {
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            p.setColor(group, background, Qt::white);
            p.setColor(group, foreground, text);
        }
        p.setColor(QPalette::Disabled, background, Qt::white);
    }
    p.setColor(QPalette::AlternateBase, QColor(0xf5, 0xf5, 0xf5));
    return p;
}

void describe(QWidget* w, const QString& name, const QString& description) {
    w->setAccessibleName(name);
    w->setAccessibleDescription(description);
}

// The 32 and 48 pixel icons a window manager takes at the start, from their raw pixels
// (tools/icons/build writes them beside the PNGs): before the first paint no image decoder is
// looked for or run.
QIcon startIcon() {
    QIcon icon;
    for (int size : {32, 48}) {
        const QByteArray pixels =
            QResource(QStringLiteral(":/icons/quorvane-%1.rgba").arg(size)).uncompressedData();
        if (pixels.size() != qsizetype(size) * size * 4)
            throw Failure(Failure::tr("Invalid picture"));
        const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), size, size,
                           QImage::Format_RGBA8888);
        icon.addPixmap(QPixmap::fromImage(image.copy()));
    }
    return icon;
}

QIcon applicationIcon(std::initializer_list<int> sizes) {
    QIcon icon;
    for (int size : sizes)
        icon.addFile(QStringLiteral(":/icons/quorvane-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

MainWindow::MainWindow(SampleCreator& creator, Skin& skin, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , creator_(creator)
    , skin_(skin) {
    setObjectName(QStringLiteral("MainWindow"));
    installAccessibleRoles();
    buildControls();
    creator_.attach(*this);
}

MainWindow::~MainWindow() {
    creator_.detach();
}

void MainWindow::buildControls() {
    setFixedSize(twips(8520), twips(10200));
    setFont(arial(9));
    setPalette(designedPalette(QApplication::palette()));
    setAutoFillBackground(true);
    describe(this, ProductName, tr("Creates a sample presentation from a template"));

    auto pushButton = [this](const char* name, const QString& caption, QWidget* container) {
        auto* b = new QPushButton(caption, container);
        b->setObjectName(QLatin1String(name));
        b->setFont(arial(11.25));
        b->setCursor(handCursor_);
        return b;
    };

    // Created in the order the window was laid out in.
    helpButton_ = pushButton("helpButton", tr("Help"), this);
    helpButton_->setGeometry(twipsRect(120, 120, 8280, 405));
    describe(helpButton_, tr("Help"),
             tr("Shows which presentation programs the templates suit best"));

    folderFrame_ = new QGroupBox(tr("Save Presentations To This Folder"), this);
    folderFrame_->setObjectName(QStringLiteral("folderFrame"));
    folderFrame_->setGeometry(twipsRect(120, 8760, 8280, 795));
    folderFrame_->setFocusPolicy(Qt::NoFocus);
    folderFrame_->setAutoFillBackground(true);
    describe(folderFrame_, tr("Save Presentations To This Folder"),
             tr("The folder the presentation is written to"));

    folderEdit_ = new QLineEdit(folderFrame_);
    folderEdit_->setObjectName(QStringLiteral("folderEdit"));
    folderEdit_->setGeometry(twipsRect(240, 300, 7140, 345));
    describe(folderEdit_, tr("Destination folder"),
             tr("Folder the presentation is written to; type a path or press the browse "
                "button"));

    browseButton_ = pushButton("browseButton", QStringLiteral("..."), folderFrame_);
    browseButton_->setGeometry(twipsRect(7440, 300, 600, 345));
    describe(browseButton_, tr("Browse for folder"),
             tr("Opens a folder picker to choose the destination folder"));

    preview_ = new ThumbnailView(this);
    preview_->setObjectName(QStringLiteral("preview"));
    preview_->setGeometry(twipsRect(120, 2550, 8280, 6135));
    preview_->setFocusPolicy(Qt::TabFocus);
    describe(preview_, tr("Preview"), tr("Thumbnail of the selected template's first slide"));

    createButton_ = pushButton("createButton", tr("Start Creating Sample Presentation"), this);
    createButton_->setGeometry(twipsRect(120, 9675, 8280, 405));
    describe(createButton_, tr("Start Creating Sample Presentation"),
             tr("Writes the selected template into the destination folder and opens it"));

    templateList_ = new QTreeView(this);
    templateList_->setModel(&creator_.catalogue());
    templateList_->setObjectName(QStringLiteral("templateList"));
    templateList_->setGeometry(twipsRect(120, 630, 8280, 1815));
    templateList_->setFont(arial(9));
    templateList_->setHeaderHidden(false);
    templateList_->setRootIsDecorated(false);
    templateList_->setItemsExpandable(false);
    templateList_->setUniformRowHeights(true);
    templateList_->setSortingEnabled(false);
    templateList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    templateList_->setSelectionMode(QAbstractItemView::SingleSelection);
    templateList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    templateList_->setAllColumnsShowFocus(true);
    templateList_->header()->setStretchLastSection(false);
    templateList_->header()->setSectionsMovable(false);
    describe(templateList_, tr("Presentations"),
             tr("The templates; the selected one is previewed below"));

    setTabOrderAsLaidOut();

    SampleCreator* creator = &creator_;
    connect(createButton_, &QPushButton::clicked, creator, &SampleCreator::createPresentation);
    connect(helpButton_, &QPushButton::clicked, creator, &SampleCreator::showHelp);
    connect(browseButton_, &QPushButton::clicked, creator, &SampleCreator::browseForFolder);
    connect(folderEdit_, &QLineEdit::textChanged, creator, &SampleCreator::setFolderText);
    // The preview follows the selection also when it moves by keyboard, so that the create
    // command always writes the template being shown.
    const auto selectClickedRow = [creator](const QModelIndex& index) {
        creator->selectRow(index.row());
    };
    connect(templateList_, &QTreeView::clicked, creator, selectClickedRow);
    connect(templateList_->selectionModel(), &QItemSelectionModel::selectionChanged, creator,
            [this, creator] {
                const QModelIndexList rows = templateList_->selectionModel()->selectedRows();
                if (!rows.isEmpty())
                    creator->selectRow(rows.constFirst().row());
            });
    // Once filled the list keeps a selected row: whatever takes the selection away (ctrl+click on
    // the selected row, a click beside the column, ctrl+space) selects the row it took it from
    // again, so the create writes the template the preview shows.
    connect(templateList_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection&, const QItemSelection& deselected) {
                QItemSelectionModel* model = templateList_->selectionModel();
                if (model->hasSelection() || deselected.isEmpty())
                    return;
                model->select(deselected.indexes().constFirst(),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
            });

    // The keyboard habits of desktop programs, without mnemonics: the captions stay as they are.
    auto* returnKey = new ReturnKeyActivates(this);
    for (QPushButton* button : {helpButton_, browseButton_, createButton_})
        returnKey->watch(button);
    returnKey->watch(templateList_);
    connect(returnKey, &ReturnKeyActivates::rowActivated, creator,
            &SampleCreator::createPresentation);
    connect(templateList_, &QTreeView::doubleClicked, creator, &SampleCreator::createPresentation);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, creator,
            &SampleCreator::showHelp);
    // Not every platform has a key for quitting; Ctrl+Q is the common one.
    const QKeySequence quit =
        QKeySequence::keyBindings(QKeySequence::Quit).value(0, QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(new QShortcut(quit, this), &QShortcut::activated, this, &QWidget::close);
}

void MainWindow::setTabOrderAsLaidOut() {
    setTabOrder(templateList_, createButton_);
    setTabOrder(createButton_, preview_);
    setTabOrder(preview_, helpButton_);
    setTabOrder(helpButton_, folderEdit_);
    setTabOrder(folderEdit_, browseButton_);
    // The chain still begins with the first control created; the focus starts on the list.
    templateList_->setFocus();
}

// A work area that cannot hold the window with its frame (a laptop screen scaled 125 % or more)
// gets the controls in a scroll area, in a window as large as the area holds, so that the title
// bar and every control can be reached. Where the window fits, nothing changes.
void MainWindow::fitToScreen() {
    const QScreen* screen = this->screen();
    if (!screen || scrollArea_)
        return;
    const QWindow* handle = windowHandle();
    const QMargins frame =
        handle && !handle->frameMargins().isNull() ? handle->frameMargins() : ExpectedWindowFrame;
    fittedFrame_ = frame;
    const QSize laidOut = size();
    const QSize fitted =
        fittedClientSize(laidOut, screen->availableGeometry().size(), frame,
                         style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
    if (fitted == laidOut)
        return;

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("content"));
    content->setFixedSize(laidOut);
    content->setAutoFillBackground(true); // the window's white, or its button face under a skin
    const QList<QWidget*> controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) {
        if (control->isWindow())
            continue;
        const bool shown = !control->isHidden();
        control->setParent(content);
        control->setVisible(shown);
    }
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setObjectName(QStringLiteral("scrollArea"));
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setWidget(content);
    // Drawn in the window's white button face, a scroll bar's handle would vanish in its groove.
    for (QScrollBar* bar : {scrollArea_->verticalScrollBar(), scrollArea_->horizontalScrollBar()})
        bar->setPalette(QApplication::palette());
    setFixedSize(fitted);
    scrollArea_->setGeometry(rect());
    scrollArea_->show();
    setTabOrderAsLaidOut();
}

void MainWindow::showEvent(QShowEvent* event) {
    if (!centred_) {
        centred_ = true;
        fitToScreen();
        if (const QScreen* screen = this->screen()) {
            QRect frame = frameGeometry();
            // A fitted window fills the area with the frame it will get, so that frame is centred.
            if (scrollArea_ && frame == geometry())
                frame = frame.marginsAdded(fittedFrame_);
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
        fitToFrameOnceFramed(this, scrollArea_);
        // The larger icon sizes serve task switchers and docks, which can wait for the first
        // paint.
        QTimer::singleShot(0, this, [this] {
            setWindowIcon(applicationIcon({32, 48, 64, 128, 256}));
        });
        // Moved to a screen of another pixel density, the preview takes the picture that one
        // wants.
        if (const QWindow* handle = windowHandle())
            connect(handle, &QWindow::screenChanged, &creator_,
                    &SampleCreator::showSelectedPreview);
    }
    QWidget::showEvent(event);
}

// Start-up ----------------------------------------------------------------------------------

void MainWindow::runStartUp() {
    ended_ = !creator_.startUp();
}

bool MainWindow::start() {
    runStartUp();
    if (ended_)
        return false;
    show();
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Nothing to save: every setting is stored as it changes.
    creator_.close();
    event->accept();
    QCoreApplication::exit(0);
}

// What the creator shows ---------------------------------------------------------------------

void MainWindow::applySkin(const QString& skinFile) {
    // The button face comes with the scheme's text for it, so a dark scheme's stays readable.
    const QPalette desktop = QApplication::palette();
    const QColor buttonFace = desktop.color(QPalette::Button);
    const QColor buttonText = desktop.color(QPalette::ButtonText);
    QPalette p = palette();
    p.setColor(QPalette::Window, buttonFace);
    p.setColor(QPalette::WindowText, buttonText);
    setPalette(p);
    // Of our controls only the frame is of a kind that takes the button face; its caption is drawn
    // in the text role.
    QPalette framePalette = folderFrame_->palette();
    framePalette.setColor(QPalette::Window, buttonFace);
    framePalette.setColor(QPalette::WindowText, buttonText);
    framePalette.setColor(QPalette::Text, buttonText);
    folderFrame_->setPalette(framePalette);
    // The field inside keeps its white box with dark text.
    folderEdit_->setPalette(designedPalette(desktop));

    skin_.load(skinFile);
    skin_.applyTo(this);
}

void MainWindow::setCaption(const QString& caption) {
    setWindowTitle(caption);
}

void MainWindow::setStartIcon() {
    setWindowIcon(startIcon());
}

void MainWindow::setHandCursor(const QString& cursorFile) {
    handCursor_ = loadCursorFile(cursorFile, devicePixelRatioF());
    handCursorFromFile_ = true;
    for (QPushButton* button : {createButton_, helpButton_, browseButton_})
        button->setCursor(handCursor_);
}

void MainWindow::setListHeader() {
    creator_.catalogue().setHeader(tr("Presentations"));
}

void MainWindow::fitListColumn() {
    templateList_->setColumnWidth(0, twips(7000));
}

qreal MainWindow::previewRatio() const {
    return preview_->devicePixelRatioF();
}

// A screen reader says which template the preview shows; one the store cannot name keeps a plain
// name.
void MainWindow::showPreview(const QImage& picture, const QString& displayName) {
    preview_->setPicture(picture);
    preview_->setAccessibleName(displayName.isEmpty() ? tr("Preview")
                                                      : tr("Preview of %1").arg(displayName));
}

void MainWindow::selectRow(int row) {
    templateList_->setCurrentIndex(creator_.catalogue().index(row));
}

void MainWindow::setFolderText(const QString& text) {
    folderEdit_->setText(text);
}

void MainWindow::showBusyPointer(bool busy) {
    if (busy == busy_)
        return;
    busy_ = busy;
    if (busy) {
        // A control's own pointer wins over its window's, so the controls that have one (the
        // buttons' hand, the field's I-beam) wear the hourglass too until the command ends.
        // Dialogs are windows of their own and keep the normal pointer.
        ownPointers_.clear();
        for (QWidget* w : findChildren<QWidget*>()) {
            if (w->window() == this && w->testAttribute(Qt::WA_SetCursor)) {
                ownPointers_.append({w, w->cursor()});
                w->setCursor(Qt::WaitCursor);
            }
        }
        setCursor(Qt::WaitCursor);
    } else {
        for (const auto& [widget, pointer] : std::as_const(ownPointers_)) {
            if (widget)
                widget->setCursor(pointer);
        }
        ownPointers_.clear();
        unsetCursor();
    }
}
