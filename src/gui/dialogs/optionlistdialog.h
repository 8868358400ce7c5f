#pragma once

#include "program/programfolders.h"

#include <QDialog>
#include <QStringList>

#include <memory>
#include <optional>

namespace Ui {
class OptionListDialog;
}

namespace quorvant {

// The option list editor Tmenu_list: creates, edits and deletes the option
// lists "*.men" in the lists folder. The entries shown always belong to the
// chosen list (or, with none chosen, to a list still to be named); leaving
// them unsaved asks first.
class OptionListDialog : public QDialog
{
    Q_OBJECT
public:
    explicit OptionListDialog(const ProgramFolders &folders, QWidget *parent = nullptr);
    ~OptionListDialog() override;

    // Runs the editor for the field editor: "Übernehmen" gives the entries
    // joined by "#"; closing otherwise gives none.
    std::optional<QString> chooseOptions();

    // The file name of the chosen list; empty when none is chosen.
    QString chosenList() const { return m_current; }
    QStringList entries() const;
    bool hasUnsavedEntries() const;

    // The commands of the buttons.
    void addItem();
    void deleteItem();
    void moveItem(int step);
    bool saveList();
    void newList();
    void deleteList();
    void acceptEntries();

    // Every way of closing asks about unsaved entries first.
    void done(int result) override;

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void listChosen(int index);
    bool loadList(const QString &name);
    void refillNames(const QString &choose);
    void showEntries(const QStringList &entries);
    std::optional<QString> askNewListName();
    bool confirmLeavingEntries();
    void updateButtons();
    QString pathOf(const QString &name) const { return m_folders.lists + name; }

    ProgramFolders m_folders;
    std::unique_ptr<Ui::OptionListDialog> ui;
    QString m_current;   // the chosen list
    QStringList m_saved; // its entries as they are in its file
    bool m_updating = false;
    bool m_forField = false;
    bool m_leaveConfirmed = false;
    std::optional<QString> m_accepted;
};

} // namespace quorvant
