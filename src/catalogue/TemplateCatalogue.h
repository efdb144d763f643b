#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <optional>

class TemplateStore;

// The templates the catalogue lists, one row each, in the order they were added, as the list's
// model. A row stands for a template of the store, named by its index there, so what a row means
// does not depend on where the view shows it.
class TemplateCatalogue final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        TemplateIndexRole = Qt::UserRole + 1, // the template's index in the store, from 1
    };

    explicit TemplateCatalogue(const TemplateStore& store, QObject* parent = nullptr);

    const TemplateStore& store() const { return store_; }

    // Lists the template of the store at index, under its display name. Throws Failure when the
    // store cannot name it; nothing is added then.
    void add(int index);
    // Lists every template of the store, in its order.
    void addAll();

    bool isEmpty() const { return templates_.isEmpty(); }
    // The template a row stands for, and the row of a template; nothing for one not listed.
    std::optional<int> templateAt(int row) const;
    std::optional<int> rowOf(int templateIndex) const;

    void setHeader(const QString& header);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Entry {
        int index;
        QString displayName;
    };
    const TemplateStore& store_;
    QList<Entry> templates_;
    QString header_;
};
