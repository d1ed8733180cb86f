#pragma once
// Two record classes on the record kit, only for its tests: a leaf with one field of each
// kind and a container with two child lists. They borrow the type names, clipboard
// formats and menu ids of records that no library linked here has (the web users and
// two of the import's menus), so the factory and the shared menu objects take them.
//
// Leaf "WebUser", layouts 1 and 2: "Bezeichnung" (text, also "Key Bezeichnung"),
// "Höhe" (decimal, 2.5), "Anzahl Zeichen" (int, 30, from layout 2 on, not among the
// field names), "fett" (flag, 0, no placeholder); placeholders replaced in two rounds;
// commands 2000, 2001, 2003 and 13003 (nothing to run); menu 10423. It draws its
// designation on a draw request.
//
// Container "WebUsers", layouts 1 to 3: "Bezeichnung" (text), "Schriftgröße Überschrift"
// (decimal, 14.0, from layout 2 on), "Anzahl" (int, 0, from layout 3 on), "Warten nach
// Programmausführung" (flag, 1); lists "Berichtelement" and "Export Textaustausch"
// (elements "Export_Textaustausch"); commands 2000, 2001, 2003, 13002 (nothing to run),
// 13004 a new leaf and 13005 a new container in the first list, 13006 a new leaf in the
// second; menu 10436.
//   Paste after the own kind: leaf, container, both into the first list.
//   Drop after the own kind: leaf into the second list, then container into the first.
//   Drag check: container, leaf. Child copies: container into the first list, leaf into
//   the second. Children: leaves and containers.

#include "forms/DefinitionRecord.h"

class CKitLeaf : public CDefinitionRecord
{
    DECLARE_SERIAL(CKitLeaf)
public:
    CKitLeaf();
    const DefinitionClassTable& GetClassTable() const override;

    CString m_Bezeichnung;
    double m_Hoehe = 2.5;
    int m_AnzahlZeichen = 30;
    int m_fett = 0;

protected:
    bool AnswerRequest(CSpider* pVisitor) override;
    int PlaceholderRounds() const override { return 2; }
};

class CKitContainer : public CDefinitionRecord
{
    DECLARE_SERIAL(CKitContainer)
public:
    CKitContainer();
    const DefinitionClassTable& GetClassTable() const override;

    // The members of the two lists, for linking records into them.
    CObArray*& Elements() { return ChildListSlot(0); }
    CObArray*& Replacements() { return ChildListSlot(1); }

    CString m_Bezeichnung;
    double m_SchriftgroesseUeberschrift = 14.0;
    int m_Anzahl = 0;
    int m_Warten = 1;
};

extern const DefinitionClassConstants KitLeafConstants;
extern const DefinitionClassConstants KitContainerConstants;
inline const DefinitionKind KitLeafKind{RUNTIME_CLASS(CKitLeaf), &KitLeafConstants};
inline const DefinitionKind KitContainerKind{RUNTIME_CLASS(CKitContainer), &KitContainerConstants};

constexpr UINT KitLeafMenuId = 10423;
constexpr UINT KitContainerMenuId = 10436;

// The kit's registration, the start-up clipboard formats, the two classes and their menus.
void EnsureKitTestClassesRegistered();
