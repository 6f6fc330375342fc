pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Quelvara.RugCheck
import QuelvaraTestes

CasoEcra {
    id: caso

    name: "RugCheckScreen"

    Component {
        id: ecra

        RugCheckScreen {
            width: 760
            height: 2400
        }
    }

    function initTestCase() {
        CenarioRug.servir();
    }

    function cartoes(e) {
        return todos(e, "verificacao").map(c => findChild(c, "titulo").text);
    }

    function test_verifica_um_token_solana_com_enter() {
        const e = createTemporaryObject(ecra, caso);
        const campo = findChild(e, "endereco");
        // A phone's input method would offer only digits to a numbers-only field.
        verify(!(campo.campo.inputMethodHints & (Qt.ImhFormattedNumbersOnly | Qt.ImhDigitsOnly)));
        escrever(campo, "https://pump.fun/coin/" + CenarioRug.tokenSolana() + "?x=1");
        keyClick(Qt.Key_Return);
        const veredicto = findChild(e, "veredicto");
        tryVerify(() => veredicto.visible, 10000);
        compare(campo.texto, CenarioRug.tokenSolana());
        compare(findChild(veredicto, "titulo").text, "JOJO (JOJO) · Solana");
        compare(findChild(veredicto, "texto").text, "Risco elevado");
        compare(findChild(veredicto, "texto").color, Qt.color("#FF5252"));
        compare(cartoes(e), ["Criação de novos tokens", "Congelar carteiras", "Liquidez", "Liquidez bloqueada", "Idade", "Concentração", "Carteiras ligadas", "Avisos RugCheck"]);
        verify(!findChild(e, "redes").visible);
        verify(!findChild(e, "atencao").visible);
    }

    function test_token_evm_e_as_suas_redes() {
        const e = createTemporaryObject(ecra, caso);
        escrever(findChild(e, "endereco"), CenarioRug.tokenEvm());
        clicar(findChild(e, "verificar"));
        const veredicto = findChild(e, "veredicto");
        tryVerify(() => veredicto.visible, 10000);
        compare(findChild(veredicto, "titulo").text, "Grove Token (GVR) · Ethereum");
        const chips = todos(e, "rede");
        compare(chips.map(c => c.text), ["Ethereum", "BNB Chain"]);
        verify(chips[0].marcado && !chips[1].marcado);
        verify(cartoes(e).includes("Comprar"));

        clicar(chips[1]);
        tryVerify(() => veredicto.visible && findChild(veredicto, "titulo").text.endsWith("· BNB Chain"), 10000);
        verify(todos(e, "rede")[1].marcado);
    }

    // In a 320 × 300 window every card keeps inside the width and the page scrolls to the footnote.
    function test_janela_pequena() {
        const e = createTemporaryObject(ecra, caso, {
            width: 320,
            height: 300
        });
        escrever(findChild(e, "endereco"), CenarioRug.tokenSolana());
        keyClick(Qt.Key_Return);
        tryVerify(() => findChild(e, "veredicto").visible, 10000);
        for (const item of [findChild(e, "veredicto"), findChild(e, "verificar")].concat(todos(e, "verificacao"))) {
            const direita = item.mapToItem(e, item.width, 0).x;
            verify(direita <= e.width - 16, item.objectName + " acaba em " + direita);
        }
        const titulo = findChild(findChild(e, "veredicto"), "titulo");
        verify(titulo.mapToItem(e, titulo.width, 0).x <= e.width - 16);
    }

    function test_texto_sem_endereco() {
        const e = createTemporaryObject(ecra, caso);
        escrever(findChild(e, "endereco"), "abc");
        clicar(findChild(e, "verificar"));
        tryVerify(() => findChild(e, "atencao").visible);
        compararCartao(findChild(e, "atencao"), {
            titulo: "Atenção",
            linhas: [],
            avisos: ["Não encontrei um endereço de token. Cola o endereço (Solana ou 0x…) ou o link do token."]
        });
        verify(!findChild(e, "veredicto").visible);
    }
}
