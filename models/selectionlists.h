/*
 * Declares the five selection lists, each a SelectionListModel bound to its static description,
 * with named load, save and add methods and the slots and signals the scene uses. The protected
 * emit hooks route the base class's value, empty and count notifications to each list's own
 * signals, so the list logic stays in the base. The ...FromQML slots add a row and rewrite the
 * file at once, while the addX methods only add a row and leave saving to a later call.
 */
#pragma once

#include "models/records.h"
#include "models/selectionlistmodel.h"

// The five selection lists. Each is the common list with its description;
// what is written here are the names the scene calls and listens to.

// The free texts.
class TextModel : public SelectionListModel
{
    Q_OBJECT
public:
    // The base keeps only a reference to this description, so it must be a static that outlives
    // every model.
    static const SelectionListDescription list;

    explicit TextModel(const Platform &platform, QObject *parent = nullptr)
        : SelectionListModel(list, platform, parent)
    {
    }

    void loadTextModel() { load(); }
    void saveTextModel() { save(); }
    // Adds a row without saving; the file changes only with a later save.
    void addText(const Text &record) { add(record.text()); }

public slots:
    // Emits sendTexteCount with the current number of rows.
    void checkHowManyTexteAreThere() { reportCount(); }
    // Appends and rewrites TexteXML.xml at once, without a disk flush.
    void addTextFromQML(const QString &text) { addAndSave(text); }

signals:
    // The parameter is named after the list's role name, ptext.
    void sendText(QString ptext);
    void noEntryOnTexte();
    void sendTexteCount(int count);

protected:
    void emitValue(const QString &value) override { emit sendText(value); }
    void emitEmpty() override { emit noEntryOnTexte(); }
    void emitCount(int count) override { emit sendTexteCount(count); }
};

// The batch numbers.
class ChargeModel : public SelectionListModel
{
    Q_OBJECT
public:
    static const SelectionListDescription list;

    explicit ChargeModel(const Platform &platform, QObject *parent = nullptr)
        : SelectionListModel(list, platform, parent)
    {
    }

    void loadChargeModel() { load(); }
    void saveChargeModel() { save(); }
    void addCharge(const Charge &record) { add(record.charge()); }

public slots:
    // Emits sendChargeCount with the current number of rows.
    void checkHowManyChargeAreThere() { reportCount(); }
    // Appends, rewrites ChargenXML.xml and then runs "sudo sync", as this list's flag asks.
    void addChargeFromQML(const QString &charge) { addAndSave(charge); }

signals:
    void sendCharge(QString charge);
    void noEntryOnCharge();
    void sendChargeCount(int count);

protected:
    void emitValue(const QString &value) override { emit sendCharge(value); }
    void emitEmpty() override { emit noEntryOnCharge(); }
    void emitCount(int count) override { emit sendChargeCount(count); }
};

// The sterilisation types.
class SteriModel : public SelectionListModel
{
    Q_OBJECT
public:
    static const SelectionListDescription list;

    explicit SteriModel(const Platform &platform, QObject *parent = nullptr)
        : SelectionListModel(list, platform, parent)
    {
    }

    void loadSteriModel() { load(); }
    void saveSteriModel() { save(); }
    void addSteri(const Steri &record) { add(record.steri()); }

public slots:
    void checkHowManySteriAreThere() { reportCount(); }
    // Appends, rewrites SterisXML.xml and syncs the disk, like the batch list.
    void addSteriFromQML(const QString &steri) { addAndSave(steri); }

signals:
    // The parameter is named after the list's role name, pSteri.
    void sendSteri(QString pSteri);
    void noEntryOnSteris();
    void sendSteriCount(int count);

protected:
    void emitValue(const QString &value) override { emit sendSteri(value); }
    void emitEmpty() override { emit noEntryOnSteris(); }
    void emitCount(int count) override { emit sendSteriCount(count); }
};

// The CE entries.
class CeModel : public SelectionListModel
{
    Q_OBJECT
public:
    static const SelectionListDescription list;

    explicit CeModel(const Platform &platform, QObject *parent = nullptr)
        : SelectionListModel(list, platform, parent)
    {
    }

    void loadCeModel() { load(); }
    void saveCeModel() { save(); }
    void addCe(const Ce &record) { add(record.ce()); }

public slots:
    void checkHowManyCesAreThere() { reportCount(); }
    // Appends and rewrites CesXML.xml at once, without a disk flush.
    void addCeFromQML(const QString &ce) { addAndSave(ce); }

signals:
    void sendCe(QString pce);
    void noEntryOnCes();
    void sendCeCount(int count);

protected:
    void emitValue(const QString &value) override { emit sendCe(value); }
    void emitEmpty() override { emit noEntryOnCes(); }
    void emitCount(int count) override { emit sendCeCount(count); }
};

// The reference numbers.
class RefModel : public SelectionListModel
{
    Q_OBJECT
public:
    static const SelectionListDescription list;

    explicit RefModel(const Platform &platform, QObject *parent = nullptr)
        : SelectionListModel(list, platform, parent)
    {
    }

    void loadRefModel() { load(); }
    void saveRefModel() { save(); }
    void addRef(const Ref &record) { add(record.ref()); }

public slots:
    void checkHowManyRefsAreThere() { reportCount(); }
    // Appends and rewrites RefsXML.xml at once, without a disk flush.
    void addRefFromQML(const QString &ref) { addAndSave(ref); }

signals:
    void sendRef(QString pref);
    void noEntryOnRefs();
    void sendRefCount(int count);

protected:
    void emitValue(const QString &value) override { emit sendRef(value); }
    void emitEmpty() override { emit noEntryOnRefs(); }
    void emitCount(int count) override { emit sendRefCount(count); }
};
