/*
 * Keeps one entry per listed template, pairing its store index with a display name, and serves the
 * entries to Qt views as a flat, one-column list model. add appends an entry inside
 * beginInsertRows/endInsertRows so attached views update. templateAt and rowOf convert between
 * rows and store indices. Each name is worked out once, when its entry is added, so later reads
 * never go back to the store.
 */
#include "catalogue/TemplateCatalogue.h"

#include "catalogue/DisplayName.h"
#include "catalogue/TemplateStore.h"

TemplateCatalogue::TemplateCatalogue(const TemplateStore& store, QObject* parent)
    : QAbstractListModel(parent)
    , store_(store) {}

void TemplateCatalogue::add(int index) {
    // The name is fetched before the insert begins, so an index the store rejects throws with no
    // row signal started and the list unchanged.
    const QString name = displayName(store_.fileName(index));
    const int row = int(templates_.size());
    beginInsertRows({}, row, row);
    templates_.append({index, name});
    endInsertRows();
}

void TemplateCatalogue::addAll() {
    // Store indices start at 1, so k runs from 1 to count(); an empty store adds nothing.
    for (int k = 1; k <= store_.count(); ++k)
        add(k);
}

std::optional<int> TemplateCatalogue::templateAt(int row) const {
    if (row < 0 || row >= templates_.size())
        return std::nullopt;
    return templates_.at(row).index;
}

std::optional<int> TemplateCatalogue::rowOf(int templateIndex) const {
    // A linear search, so if one index was added twice, the first row holding it is returned.
    for (qsizetype row = 0; row < templates_.size(); ++row) {
        if (templates_.at(row).index == templateIndex)
            return int(row);
    }
    return std::nullopt;
}

void TemplateCatalogue::setHeader(const QString& header) {
    header_ = header;
    emit headerDataChanged(Qt::Horizontal, 0, 0);
}

int TemplateCatalogue::rowCount(const QModelIndex& parent) const {
    // Any valid parent gets zero rows, which keeps the model flat.
    return parent.isValid() ? 0 : int(templates_.size());
}

QVariant TemplateCatalogue::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Entry& entry = templates_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return entry.displayName;
    case TemplateIndexRole:
        return entry.index;
    default:
        return {};
    }
}

QVariant TemplateCatalogue::headerData(int section, Qt::Orientation orientation, int role) const {
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return header_;
    return {};
}

Qt::ItemFlags TemplateCatalogue::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}
