' Lists the part and sheet-metal documents of the active assembly, as list_documents.vbs does,
' in the same order and into the same documents.txt, but walking each list with For Each, as
' most users write a walk.
Option Explicit

Const igPartDocument = 1
Const igSheetMetalDocument = 4

Dim fso, list
Set fso = CreateObject("Scripting.FileSystemObject")
Set list = fso.CreateTextFile("documents.txt", True)
ListOccurrences Application.ActiveDocument.Occurrences
list.Close

Sub ListDocument(doc)
    If doc.Type = igPartDocument Or doc.Type = igSheetMetalDocument Then list.WriteLine doc.Name
End Sub

Sub ListOccurrences(occs)
    Dim occ
    For Each occ In occs
        ListDocument occ.OccurrenceDocument
        If occ.Subassembly Then ListSubOccurrences occ.SubOccurrences
    Next
End Sub

Sub ListSubOccurrences(subs)
    Dim subocc
    For Each subocc In subs
        ListDocument subocc.SubOccurrenceDocument
        If subocc.Subassembly Then ListSubOccurrences subocc.ThisAsOccurrence.SubOccurrences
    Next
End Sub
