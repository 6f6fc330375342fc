pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Quelvara
import QuelvaraTestes

// The keyboard as a desktop user drives the pages: Tab through the home screen, Enter on a card, the ways back.
CasoQuelvara {
    id: caso

    name: "Maneiras"
    width: 760
    height: 720

    // The column of pages with the window's manners, as the app's window has them.
    Component {
        id: moldura

        Item {
            readonly property StackView pilha: pilha
            readonly property Item anel: anel

            width: caso.width
            height: caso.height

            StackView {
                id: pilha

                anchors.fill: parent
                focus: true
                initialItem: HomeScreen {}
            }
            AnelFoco {
                id: anel

                foco: caso.Window.activeFocusItem
            }
            ManeirasJanela {
                coluna: pilha
            }
        }
    }

    function abrir() {
        const m = createTemporaryObject(moldura, caso);
        tryVerify(() => m.pilha.currentItem.activeFocus, 2000, "a página recebe o foco");
        return m;
    }

    function tab(m) {
        keyClick(Qt.Key_Tab);
        const foco = caso.Window.activeFocusItem;
        verify(foco instanceof T.Control && foco.visualFocus, "foco visível em " + foco);
        compare(m.anel.parent, foco);
        verify(m.anel.visible);
        verify(Qt.colorEqual(m.anel.border.color, Tema.laranja));
        return foco;
    }

    // Banner buttons, the twelve cards in catalogue order, then the way to the about dialog; each one in view.
    function test_tab_percorre_a_home_pela_ordem_de_leitura() {
        const m = abrir();
        const vistos = [];
        for (let i = 0; i < 16; ++i) {
            const foco = tab(m);
            const topo = foco.mapToItem(caso, 0, 0).y;
            verify(topo >= 0 && topo + foco.height <= caso.height, "à vista: " + foco.objectName + " em " + topo);
            vistos.push(foco instanceof CartaoModulo ? foco.modulo.id : foco.objectName);
        }
        compare(vistos, ["youtube", "site", "discord"].concat(Array.from(Modulos.catalogo).map(modulo => modulo.id), ["sobre"]));
    }

    function test_enter_e_espaco_abrem_o_cartao_data() {
        return [{tag: "enter", tecla: Qt.Key_Return}, {tag: "enter do teclado numérico", tecla: Qt.Key_Enter}, {tag: "espaço", tecla: Qt.Key_Space}];
    }

    // Back with Escape, the focus and its ring return to the card that opened the page.
    function test_enter_e_espaco_abrem_o_cartao(dados) {
        const m = abrir();
        for (let i = 0; i < 4; ++i)
            tab(m);
        const cartao = caso.Window.activeFocusItem;
        keyClick(dados.tecla);
        tryCompare(m.pilha, "busy", false);
        compare(m.pilha.depth, 2);
        compare(m.pilha.currentItem.titulo, cartao.modulo.titulo);
        verify(m.pilha.currentItem.activeFocus);

        keyClick(Qt.Key_Escape);
        tryCompare(m.pilha, "busy", false);
        compare(m.pilha.depth, 1);
        tryVerify(() => caso.Window.activeFocusItem === cartao, 2000, "o foco volta ao cartão");
        compare(m.anel.parent, cartao);
    }

    function test_enter_no_dialogo_data() {
        return [
            {tag: "sem botão com foco fecha", tabs: 0, paginas: 1},
            {tag: "no botão a que o teclado chegou carrega-o", tabs: 1, paginas: 2}
        ];
    }

    // The about dialog from the keyboard: Enter accepts it, unless Tab has brought the focus to one of its buttons.
    function test_enter_no_dialogo(dados) {
        const m = abrir();
        for (let i = 0; i < 16; ++i)
            tab(m);
        compare(caso.Window.activeFocusItem.objectName, "sobre");
        keyClick(Qt.Key_Return);
        const dialogo = findChild(m.pilha.currentItem, "dialogoSobre");
        tryCompare(dialogo, "opened", true);
        for (let i = 0; i < dados.tabs; ++i)
            compare(tab(m).objectName, "verLicencas");
        keyClick(Qt.Key_Return);
        tryCompare(dialogo, "visible", false);
        tryCompare(m.pilha, "busy", false);
        compare(m.pilha.depth, dados.paginas);
    }

    function test_escape_fecha_o_dialogo_e_fica_na_pagina() {
        const m = abrir();
        m.pilha.currentItem.mostrarSobre();
        const dialogo = findChild(m.pilha.currentItem, "dialogoSobre");
        tryCompare(dialogo, "opened", true);
        keyClick(Qt.Key_Escape);
        tryCompare(dialogo, "visible", false);
        compare(m.pilha.depth, 1);
    }

    function test_voltar_da_calculadora_data() {
        return [
            {tag: "escape num campo", tecla: Qt.Key_Escape, modificadores: Qt.NoModifier, noCampo: true},
            {tag: "alt+esquerda num campo", tecla: Qt.Key_Left, modificadores: Qt.AltModifier, noCampo: true},
            {tag: "alt+esquerda na página", tecla: Qt.Key_Left, modificadores: Qt.AltModifier, noCampo: false}
        ];
    }

    function test_voltar_da_calculadora(dados) {
        const m = abrir();
        const home = m.pilha.currentItem;
        home.abrirModulo(Array.from(Modulos.catalogo).find(modulo => modulo.id === "risco"));
        tryCompare(m.pilha, "busy", false);
        const risco = m.pilha.currentItem;
        compare(risco.titulo, "Risco de Posição");
        if (dados.noCampo)
            findChild(risco, "capital").campo.forceActiveFocus();
        keyClick(dados.tecla, dados.modificadores);
        tryCompare(m.pilha, "busy", false);
        compare(m.pilha.depth, 1);
    }

    // Alt+Left in a field moves nothing but the page; plain Left still moves the cursor.
    function test_seta_sem_alt_fica_no_campo() {
        const m = abrir();
        m.pilha.currentItem.abrirModulo(Array.from(Modulos.catalogo).find(modulo => modulo.id === "risco"));
        tryCompare(m.pilha, "busy", false);
        const campo = findChild(m.pilha.currentItem, "capital").campo;
        campo.forceActiveFocus();
        keyClick(Qt.Key_1);
        keyClick(Qt.Key_Left);
        compare(campo.cursorPosition, 0);
        compare(m.pilha.depth, 2);
    }

    // The arrow says what it does, also when the keyboard reaches it.
    function test_seta_de_voltar_tem_dica() {
        const m = abrir();
        m.pilha.currentItem.abrirModulo(Cenario.moduloSemEcra(2));
        tryCompare(m.pilha, "busy", false);
        const voltar = findChild(m.pilha.currentItem, "voltar");
        compare(voltar.ToolTip.text, "Voltar");
        voltar.forceActiveFocus(Qt.TabFocusReason);
        tryCompare(voltar.ToolTip.toolTip, "visible", true);
        compare(m.anel.parent, voltar);
    }
}
