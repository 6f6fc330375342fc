pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Quelvara.Calendario
import QuelvaraTestes

CasoEcra {
    id: caso

    name: "CalendarioScreen"

    Component {
        id: ecra

        CalendarioScreen {
            width: 760
            height: 1200
        }
    }

    function preparar() {
        CenarioCalendario.servir();
    }

    function eventos(e) {
        return todos(e, "evento").map(c => findChild(c, "titulo").text);
    }

    function test_lista_filtra_e_guarda_os_meus() {
        const e = createTemporaryObject(ecra, caso);
        verify(findChild(e, "carregando").visible);
        verify(!findChild(e, "atualizar").enabled);
        tryCompare(findChild(e, "carregando"), "visible", false);
        verify(findChild(e, "atualizar").enabled);
        compare(eventos(e), ["Halving do Bitcoin (estimativa)", "Reunião da Fed (FOMC)"]);
        verify(findChild(e, "rodape").text.indexOf("Fonte dos dados: site Brisolt.") > 0);
        const fed = todos(e, "evento")[1];
        verify(findChild(fed, "quando").text.endsWith("daqui a 10 dias\nDecisão sobre as taxas de juro dos EUA."));

        // The official source opens in the browser.
        clicar(findChild(fed, "fonteOficial"));
        compare(Cenario.linksPedidos(), ["https://www.federalreserve.gov/"]);

        const chips = todos(e, "filtro");
        compare(chips.map(c => c.text), ["Fed", "BCE", "Bitcoin", "Os meus", "Portfólio"]);
        for (const chip of chips)
            clicar(chip);
        verify(chips.every(c => !c.marcado));
        compare(eventos(e), []);
        verify(findChild(e, "vazio").visible);
        // Chips stay where they are, so the keyboard focus does too.
        chips[0].forceActiveFocus();
        keyClick(Qt.Key_Space);
        verify(chips[0].marcado);
        verify(chips[0].activeFocus);
        compare(eventos(e), ["Reunião da Fed (FOMC)"]);
        for (const chip of chips.slice(1))
            clicar(chip);
        verify(!findChild(e, "vazio").visible);

        // A new event of my own, on a day I pick, at 09:00 when I dismiss the time.
        clicar(findChild(e, "eventoMeu"));
        const dialogo = findChild(e, "novoEvento");
        tryCompare(dialogo, "opened", true);
        escrever(findChild(dialogo, "tituloEvento"), "Unlock de XYZ");
        const seletorData = findChild(e, "seletorData");
        clicar(findChild(dialogo, "momento"));
        tryCompare(seletorData, "opened", true);
        seletorData.estado.preparar("2034-06-01", "2020-01-01", "2035-01-01");
        seletorData.confirmar();
        const seletorHora = findChild(e, "seletorHora");
        tryCompare(seletorHora, "opened", true);
        seletorHora.close();
        tryCompare(findChild(dialogo, "momento"), "text", "1/6/2034 09:00");
        dialogo.accept();
        tryCompare(dialogo, "visible", false);
        tryVerify(() => eventos(e).length === 3);
        compare(eventos(e)[2], "Unlock de XYZ");

        const meu = todos(e, "evento")[2];
        compare(findChild(meu, "quando").text.substring(0, 33), "1 de junho de 2034, 09:00 · daqui");
        clicar(findChild(meu, "apagar"));
        compare(eventos(e), ["Halving do Bitcoin (estimativa)", "Reunião da Fed (FOMC)"]);
    }
}
