#pragma once

// Qt's own texts (the file dialog's, the text fields' menus) in Russian, as
// every other text of the program is, whatever the reader's locale. Debian's
// qt6-translations-l10n brings them; without it Qt's texts stay English.
void installQtRussianTranslation();
