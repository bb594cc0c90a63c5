#pragma once

// The kinds of file the program asks the user to place or pick. Each kind has its own folder
// memory: a PDF goes where PDFs went last, a brain map comes from where maps came from.
enum class FileKind { pdf, reportFile, mapImage, signatureImage, clinicProfile };
