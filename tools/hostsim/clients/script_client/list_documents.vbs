' Lists the part and sheet-metal documents of the active assembly, one name a line, in the
' order of a walk that takes each occurrence before the ones below it: into documents.txt, in
' the current directory. Written as a user writes a macro: every member by name, the loop
' variable as the index.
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
    Dim i, occ
    For i = 1 To occs.Count
        Set occ = occs.Item(i)
        ListDocument occ.OccurrenceDocument
        If occ.Subassembly Then ListSubOccurrences occ.SubOccurrences
    Next
End Sub

Sub ListSubOccurrences(subs)
    Dim i, subocc
    For i = 1 To subs.Count
        Set subocc = subs.Item(i)
        ListDocument subocc.SubOccurrenceDocument
        If subocc.Subassembly Then ListSubOccurrences subocc.ThisAsOccurrence.SubOccurrences
    Next
End Sub
