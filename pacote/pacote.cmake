# The Debian package: the programs on the PATH, the application library in a private folder, the desktop entry,
# the icons, the AppStream metadata and the licences. scripts/pacote.sh builds it.
include(GNUInstallDirs)

configure_file(${CMAKE_CURRENT_LIST_DIR}/pt.brisolt.Quelvara.metainfo.xml ${CMAKE_CURRENT_BINARY_DIR}/pt.brisolt.Quelvara.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/pt.brisolt.Quelvara.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Debian keeps a package's licences and history in its documentation folder and its manual pages compressed.
set(comprimidos "")
foreach(par changelog.Debian.in=changelog.Debian quelvara.1=quelvara.1 quelvara-irs.1=quelvara-irs.1 quelvara-sites.1=quelvara-sites.1)
    string(REPLACE "=" ";" par "${par}")
    list(GET par 0 origem)
    list(GET par 1 destino)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/${origem} ${CMAKE_CURRENT_BINARY_DIR}/${destino} @ONLY)
    add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${destino}.gz
        COMMAND gzip -9nfk ${CMAKE_CURRENT_BINARY_DIR}/${destino}
        DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${destino})
    list(APPEND comprimidos ${CMAKE_CURRENT_BINARY_DIR}/${destino}.gz)
endforeach()
add_custom_target(documentos_pacote ALL DEPENDS ${comprimidos})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quelvara)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/quelvara.1.gz ${CMAKE_CURRENT_BINARY_DIR}/quelvara-irs.1.gz ${CMAKE_CURRENT_BINARY_DIR}/quelvara-sites.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quelvara)
set(CPACK_PACKAGE_VENDOR Brisolt)
set(CPACK_PACKAGE_CONTACT "Brisolt <suporte@brisolt.pt>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${QUELVARA_BUILD_NUMBER})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://brisolt.pt)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "crypto-asset toolbox for Portugal, with the yearly IRS figures")
# CPack indents each line itself and takes an empty line for a paragraph break.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quelvara is a desktop toolbox in European Portuguese for people in Portugal
who hold crypto-assets: a portfolio with FIFO capital gains and the yearly
IRS figures (by hand, by CSV or from a read-only exchange account), network
fees in euros, token and fake-site checks, price alerts, a calendar,
calculators, a security checklist and an inheritance plan in PDF.

It is informative: it never asks for seed phrases and never moves funds.
The commands quelvara-irs and quelvara-sites compute the IRS figures and
check links from the command line.")
# The libraries the programs link come from dpkg-shlibdeps; what is loaded only at run time is named here: the QML
# modules the screens import, the platform and image plugins, Qt's translations for the toolkit's own texts, and
# the Secret Service library QtKeychain opens to reach the keyring.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/app)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-templates, qml6-module-qtquick-layouts, \
qml6-module-qtquick-window, qml6-module-qtquick-dialogs, qml6-module-qtquick-shapes, qml6-module-qtqml-workerscript, \
qml6-module-qtqml, qml6-module-qtcore, qml6-module-qt-labs-platform, qml6-module-qt-labs-folderlistmodel, \
qt6-qpa-plugins, qt6-translations-l10n, libsecret-1-0")
include(CPack)
