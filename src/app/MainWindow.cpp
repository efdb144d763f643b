#include "app/MainWindow.h"

#include "app/Accessibility.h"
#include "app/AppInfo.h"
#include "app/Appearance.h"
#include "app/ErrorReporting.h"
#include "app/ReturnKeyActivates.h"
#include "app/ScreenFit.h"
#include "app/ThumbnailView.h"
#include "catalogue/DisplayName.h"
#include "catalogue/TemplateStore.h"
#include "common/Failure.h"
#include "common/StepRunner.h"
#include "common/Texts.h"
#include "create/FileHelpers.h"
#include "folder/FolderBrowser.h"
#include "folder/OutputFolder.h"
#include "folder/Settings.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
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
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

// The icons are linked in from a static library, where nothing else would pull their resource in.
// Outside any namespace, as the resource's initialiser is declared where this is used.
static void registerApplicationIcons() {
    static const bool done = [] {
        Q_INIT_RESOURCE(icons);
        return true;
    }();
    (void)done;
}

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

// Runs a task on a thread of its own from the moment it is made, and waits for it when it goes,
// whatever happens in between: Qt ends the program when a running QThread is destroyed. A QThread,
// not a plain thread: the tasks use Qt objects, and Qt adopts a plain thread that does, whose
// clean-up on Windows can crash when it ends. What the task writes is the caller's to read after
// wait().
class BackgroundTask {
public:
    explicit BackgroundTask(std::function<void()> task)
        : thread_(QThread::create(std::move(task))) {
        thread_->start();
    }
    BackgroundTask(const BackgroundTask&) = delete;
    BackgroundTask& operator=(const BackgroundTask&) = delete;
    ~BackgroundTask() { wait(); }
    void wait() { thread_->wait(); }

private:
    std::unique_ptr<QThread> thread_;
};

// The 32 and 48 pixel icons a window manager takes at the start, from their raw pixels
// (tools/icons/build writes them beside the PNGs): before the first paint no image decoder is
// looked for or run.
QIcon startIcon() {
    registerApplicationIcons();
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
    registerApplicationIcons();
    QIcon icon;
    for (int size : sizes)
        icon.addFile(QStringLiteral(":/icons/quorvane-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

MainWindow::MainWindow(Services services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , services_(std::move(services))
    , errorDialog_(std::make_unique<ErrorDialog>(services_.dialogs, this))
    , createCommand_(CreateCommand::Services{
          services_.store, services_.desktop, *errorDialog_,
          [this](const QString& text) {
              services_.dialogs.message(this, text, MessageCaption, platform::MessageIcon::None);
          },
          services_.tempFolder, [this](bool busy) { showBusyPointer(busy); }, this}) {
    setObjectName(QStringLiteral("MainWindow"));
    installAccessibleRoles();
    buildControls();
}

MainWindow::~MainWindow() = default;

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

    templateList_ = new QTreeWidget(this);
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

    connect(createButton_, &QPushButton::clicked, this, &MainWindow::createPresentation);
    connect(helpButton_, &QPushButton::clicked, this, &MainWindow::showHelp);
    connect(browseButton_, &QPushButton::clicked, this, &MainWindow::browseForFolder);
    connect(folderEdit_, &QLineEdit::textChanged, this, &MainWindow::storeFolderText);
    connect(templateList_, &QTreeWidget::itemClicked, this, &MainWindow::showSelectedPreview);
    // The preview follows the selection also when it moves by keyboard, so that the create
    // command always writes the template being shown.
    connect(templateList_, &QTreeWidget::itemSelectionChanged, this,
            &MainWindow::showSelectedPreview);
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
    connect(returnKey, &ReturnKeyActivates::rowActivated, this, &MainWindow::createPresentation);
    connect(templateList_, &QTreeWidget::itemDoubleClicked, this, &MainWindow::createPresentation);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            &MainWindow::showHelp);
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
        // The larger icon sizes serve task switchers and docks, which can wait for the first
        // paint.
        QTimer::singleShot(0, this, [this] {
            setWindowIcon(applicationIcon({32, 48, 64, 128, 256}));
        });
        // Moved to a screen of another pixel density, the preview takes the picture that one
        // wants.
        if (const QWindow* handle = windowHandle())
            connect(handle, &QWindow::screenChanged, this, &MainWindow::showSelectedPreview);
    }
    QWidget::showEvent(event);
}

// Start-up ----------------------------------------------------------------------------------

void MainWindow::runStartUp() {
    // The probe for a presentation application asks the desktop's type registry, which takes a
    // while; it runs while the window is built and is awaited before the window is shown.
    platform::Desktop& desktop = services_.desktop;
    bool available = false;
    BackgroundTask probe([&desktop, &available] {
        try {
            available = desktop.presentationApplicationAvailable();
        } catch (...) {
            // Whatever goes wrong in the probe means the same as no application.
        }
    });

    // The first preview is decoded meanwhile too, on the other core; the list step then finds it
    // in the store's cache, and a failure is met again, and reported, in that step.
    const TemplateStore& store = services_.store;
    platform::prepareImageReadingOnOtherThreads();
    BackgroundTask firstPreview([&store, ratio = previewRatio()] {
        try {
            if (store.count() > 0)
                store.thumbnail(1, ratio);
        } catch (...) {
        }
    });

    StepRunner steps(ErrorLocation::StartUp, *errorDialog_);
    steps.run(100, [&] { applySkin(); });
    steps.run(104, [&] { setWindowTitle(ProductName); });
    steps.run(104, [&] { setWindowIcon(startIcon()); });
    loadHandCursor(steps);
    steps.run(110, [&] { openHomePageAtRandom(services_.desktop, services_.draw); });
    firstPreview.wait();
    fillTemplateList(steps);
    steps.run(142, [&] { fillFolderField(); });
    probe.wait();
    steps.run(144, [&] { checkPresentationApplication(available); });
}

bool MainWindow::start() {
    runStartUp();
    if (ended_)
        return false;
    show();
    return true;
}

void MainWindow::checkPresentationApplication(bool available) {
    if (available)
        return;
    services_.dialogs.message(this, noPresentationApplicationText(), MessageCaption,
                              platform::MessageIcon::None);
    ended_ = true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Nothing to save: every setting is stored as it changes.
    createCommand_.cancel();
    event->accept();
    QCoreApplication::exit(0);
}

// Appearance ---------------------------------------------------------------------------------

void MainWindow::applySkin() {
    const QString skinFile = optionalFilePath(OptionalFile::Skin, services_.applicationFolder);
    if (!optionalFilePresent(skinFile))
        return;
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

    services_.skin.load(skinFile);
    services_.skin.applyTo(this);
}

void MainWindow::loadHandCursor(StepRunner& steps) {
    const QString cursorFile =
        optionalFilePath(OptionalFile::HandCursor, services_.applicationFolder);
    if (!steps.test(106, [&] { return optionalFilePresent(cursorFile); }))
        return;
    steps.run(108, [&] {
        handCursor_ = loadCursorFile(cursorFile, devicePixelRatioF());
        handCursorFromFile_ = true;
        for (QPushButton* button : {createButton_, helpButton_, browseButton_})
            button->setCursor(handCursor_);
    });
}

// Catalogue ----------------------------------------------------------------------------------

void MainWindow::fillTemplateList(StepRunner& steps) {
    const TemplateStore& store = services_.store;
    steps.run(128, [&] { templateList_->setHeaderLabels({tr("Presentations")}); });
    steps.run(130, [&] { templateList_->setColumnWidth(0, twips(7000)); });
    int count = 0;
    steps.run(132, [&] { count = store.count(); });
    for (int k = 1; k <= count; ++k) {
        steps.run(134, [&] {
            auto* row = new QTreeWidgetItem(QStringList{displayName(store.fileName(k))});
            row->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren);
            templateList_->addTopLevelItem(row);
        });
    }
    if (steps.test(138, [&] { return templateList_->topLevelItemCount() > 0; }))
        steps.run(140, [&] {
            preview_->setPicture(store.thumbnail(1, previewRatio()));
            namePreview(1);
        });
    // Row 1 starts selected, matching the preview, so a create right away writes what is shown.
    if (QTreeWidgetItem* first = templateList_->topLevelItem(0)) {
        const QSignalBlocker quiet(templateList_);
        templateList_->setCurrentItem(first);
    }
}

qreal MainWindow::previewRatio() const {
    return preview_->devicePixelRatioF();
}

// A screen reader says which template the preview shows. A name the store cannot give is no
// failure of the preview's: it keeps a plain name.
void MainWindow::namePreview(int k) {
    QString name = tr("Preview");
    try {
        name = tr("Preview of %1").arg(displayName(services_.store.fileName(k)));
    } catch (const Failure&) {
    }
    preview_->setAccessibleName(name);
}

std::optional<int> MainWindow::selectedPosition() const {
    const QList<QTreeWidgetItem*> selected = templateList_->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    return templateList_->indexOfTopLevelItem(selected.first()) + 1;
}

void MainWindow::showSelectedPreview() {
    if (templateList_->topLevelItemCount() <= 0)
        return;
    // With the selection cleared by the user the preview stays as it is.
    const std::optional<int> k = selectedPosition();
    if (!k)
        return;
    try {
        preview_->setPicture(services_.store.thumbnail(*k, previewRatio()));
        namePreview(*k);
    } catch (const Failure&) {
        // A picture that cannot be decoded leaves the previous one; the create still works.
    }
}

// Output folder ------------------------------------------------------------------------------

void MainWindow::fillFolderField() {
    const QString defaultFolder = defaultOutputFolder(services_.desktop);
    const Settings settings;
    if (!settings.usable())
        tellSettingsTrouble(settingsUnreadableText());
    folderEdit_->setText(settings.outputFolder(defaultFolder));
}

void MainWindow::storeFolderText() {
    try {
        Settings().setOutputFolder(folderEdit_->text());
    } catch (const Failure&) {
        // Once per run: the next keystroke would only fail the same way.
        tellSettingsTrouble(outputFolderNotStoredText());
    }
}

void MainWindow::tellSettingsTrouble(const QString& text) {
    if (settingsTroubleTold_)
        return;
    settingsTroubleTold_ = true;
    const QString file = QDir::toNativeSeparators(Settings().filePath());
    services_.dialogs.message(this, text.arg(file), MessageCaption, platform::MessageIcon::None);
}

void MainWindow::browseForFolder() {
    StepRunner steps(ErrorLocation::BrowseForFolder, *errorDialog_);
    chooseOutputFolder(steps, services_.dialogs, this, folderEdit_->text(),
                       [this](const QString& text) { folderEdit_->setText(text); });
}

// Help ---------------------------------------------------------------------------------------

void MainWindow::showHelp() {
    StepRunner steps(ErrorLocation::Help, *errorDialog_);
    steps.run(100, [&] {
        services_.dialogs.message(this, helpText(), MessageCaption, platform::MessageIcon::None);
    });
}

// Create -------------------------------------------------------------------------------------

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

void MainWindow::createPresentation() {
    createCommand_.run(CreateRequest{templateList_->topLevelItemCount(), selectedPosition(),
                                     folderEdit_->text(), true});
}
