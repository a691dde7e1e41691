#pragma once
// The import tab: the workbook browser (folder list and file list).

#include "app/blad.h"

class QFileSystemModel;
class QListView;
class QTreeView;

class InvoerBlad : public Blad {
    Q_OBJECT
public:
    explicit InvoerBlad(HoofVenster &venster);

    QTreeView *dirGids = nullptr;  // folders
    QListView *filGids = nullptr;  // workbooks of the folder
    // The folder of the file list and of the folder list; an unknown
    // folder leaves both where they were (returns false).
    bool StelGids(const QString &folder);
    QString gids() const { return m_gids; }
    // The file list's patterns ("*.xls" lists "*.xlsx" too).
    void StelPatroon(const QString &patroon);
    QStringList lerers() const; // the names the file list shows

private:
    QFileSystemModel *m_dirs = nullptr;
    QFileSystemModel *m_files = nullptr;
    QString m_gids;
};
