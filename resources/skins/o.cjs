/* Sample skin: a Qt style sheet (QSS) for the template window.
   Install it as x/o.cjs beside the quorvane executable; the window loads it at start-up.
   Theme: slate background with steel-blue accents, chosen so the skin is obviously active
   while text keeps enough contrast to stay readable. */

QWidget#MainWindow {
    background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3b4a5c, stop:1 #2a3644);
    color: #e8eef5;
    font-size: 10pt;
}

/* Buttons: rounded steel-blue gradient, dark enough for white captions; hover lightens, press
   darkens so feedback is visible. */
QPushButton#createButton, QPushButton#helpButton, QPushButton#browseButton, QWidget#MainWindow QPushButton {
    color: #ffffff;
    background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3d72ab, stop:1 #2b5d91);
    border: 1px solid #24496f;
    border-radius: 6px;
    padding: 5px 16px;
    min-height: 20px;
}
/* The browse button is 40 px wide: side padding would hide its three dots. */
QWidget#MainWindow QPushButton#browseButton {
    padding: 2px 0px;
    min-height: 0px;
}
QWidget#MainWindow QPushButton:hover {
    background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4779b0, stop:1 #33679e);
    border-color: #cfe3f7;
}
QWidget#MainWindow QPushButton:pressed {
    background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2f5d8c, stop:1 #4477ad);
    padding-top: 6px;
    padding-bottom: 4px;
}
QWidget#MainWindow QPushButton:default {
    border: 2px solid #f2c14e;
}
QWidget#MainWindow QPushButton:disabled {
    color: #9aa7b4;
    background-color: #4a5868;
    border-color: #3a4654;
}

/* Group box: framed panel with an amber title so sections stand out on the slate. */
QGroupBox#folderFrame {
    background-color: rgba(255, 255, 255, 18);
    border: 1px solid #6f8aa6;
    border-radius: 8px;
    margin-top: 14px;
    padding: 10px 8px 8px 8px;
}
QGroupBox#folderFrame::title {
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 12px;
    padding: 0 6px;
    color: #f2c14e;
    font-weight: bold;
}

/* Template list in report view. */
QTreeWidget#templateList, QWidget#MainWindow QListView, QWidget#MainWindow QTreeView {
    background-color: #f4f7fb;
    alternate-background-color: #e6edf5;
    color: #1f2a36;
    border: 1px solid #24496f;
    border-radius: 4px;
    selection-background-color: #3a6ea5;
    selection-color: #ffffff;
}
QWidget#MainWindow QTreeView::item, QWidget#MainWindow QListView::item {
    padding: 3px 2px;
}
QWidget#MainWindow QTreeView::item:hover, QWidget#MainWindow QListView::item:hover {
    background-color: #d3e2f2;
}
QWidget#MainWindow QTreeView::item:selected, QWidget#MainWindow QListView::item:selected {
    background-color: #3a6ea5;
    color: #ffffff;
}
/* The header's stretch beside the column matches its sections. */
QWidget#MainWindow QHeaderView {
    background-color: #435365;
    border: none;
}
QWidget#MainWindow QHeaderView::section {
    background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #56697f, stop:1 #435365);
    color: #f4f7fb;
    padding: 4px 6px;
    border: none;
    border-right: 1px solid #33414f;
    border-bottom: 1px solid #24496f;
    font-weight: bold;
}

/* Preview picture: light inset so template thumbnails do not bleed into the dark background. */
QLabel#preview, QWidget#preview {
    background-color: #ffffff;
    border: 2px solid #6f8aa6;
    border-radius: 4px;
}

QLineEdit#folderEdit {
    background-color: #ffffff;
    color: #1f2a36;
    border: 1px solid #6f8aa6;
    border-radius: 4px;
    padding: 3px 6px;
    selection-background-color: #3a6ea5;
}
QLineEdit#folderEdit:focus {
    border: 2px solid #f2c14e;
}

QWidget#MainWindow QLabel {
    color: #e8eef5;
}

QWidget#MainWindow QScrollBar:vertical {
    background: #dfe6ee;
    width: 12px;
    margin: 0;
}
QWidget#MainWindow QScrollBar::handle:vertical {
    background: #8fa6bd;
    border-radius: 5px;
    min-height: 24px;
    margin: 2px;
}
QWidget#MainWindow QScrollBar::add-line:vertical, QWidget#MainWindow QScrollBar::sub-line:vertical {
    height: 0;
}
