pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Quelvara
import Quelvara.Inicio
import Quelvara.Widgets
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

    function abrir(tamanho) {
        const m = createTemporaryObject(moldura, caso, tamanho ?? {});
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

    // A page finishing something (a save) goes back only once it has ended.
    function test_voltar_espera_pelo_que_a_pagina_termina() {
        const m = abrir();
        m.pilha.currentItem.abrirModulo(Array.from(Modulos.catalogo).find(modulo => modulo.id === "risco"));
        tryCompare(m.pilha, "busy", false);
        const risco = m.pilha.currentItem;
        risco.aTerminar = true;
        keyClick(Qt.Key_Escape);
        wait(50);
        compare(m.pilha.depth, 2);
        risco.aTerminar = false;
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

    function abrirModulo(m, id) {
        m.pilha.currentItem.abrirModulo(Array.from(Modulos.catalogo).find(modulo => modulo.id === id));
        tryCompare(m.pilha, "busy", false);
        return m.pilha.currentItem;
    }

    // Tab until a control named `nome` has the focus, at most `limite` times.
    function tabAte(m, nome, limite) {
        for (let i = 0; i < limite; ++i) {
            if (tab(m).objectName === nome)
                return caso.Window.activeFocusItem;
        }
        fail("o Tab não chegou a " + nome);
    }

    // The first lesson, opened from the course by the keyboard.
    function abrirAula(m) {
        CenarioAcademy.preparar();
        const academy = abrirModulo(m, "academy");
        tryVerify(() => findChild(academy, "aula") !== null);
        tabAte(m, "aula", 4);
        keyClick(Qt.Key_Return);
        tryCompare(m.pilha, "busy", false);
        return m.pilha.currentItem;
    }

    // The control with the focus shows whole in the window.
    function focoAVista(m) {
        const foco = caso.Window.activeFocusItem;
        const topo = foco.mapToItem(m, 0, 0).y;
        verify(topo >= 0 && topo + foco.height <= m.height, "à vista: " + foco.objectName + " em " + topo);
    }

    // A whole quiz by keyboard alone, in a small window: after each answer the focus goes on to what comes next, in
    // view, never back up the page.
    function test_quiz_pelo_teclado() {
        const m = abrir({width: 320, height: 300});
        const aula = abrirAula(m);
        compare(aula.titulo, "Aula 1 · Bitcoin e blockchain");
        const separadores = findChild(aula, "separadores");
        while (tab(m) !== separadores.itemAt(1))
            verify(caso.Window.activeFocusItem.objectName !== "opcao", "o separador Quiz vem antes das perguntas");
        keyClick(Qt.Key_Return);
        const quiz = findChild(aula, "quiz");
        tryVerify(() => findChild(aula, "paginas").currentItem === quiz);
        // The next Tab stops: the last tab, then the first option, nothing unseen in between.
        compare(tab(m), separadores.itemAt(2));
        compare(tab(m).objectName, "opcao");

        const total = Number(findChild(quiz, "posicao").text.split(" de ")[1]);
        for (let i = 0; i < total; ++i) {
            compare(findChild(quiz, "posicao").text, "Pergunta " + (i + 1) + " de " + total);
            // The question above its options, where the page starts.
            compare(quiz.contentY, 0);
            compare(caso.Window.activeFocusItem.objectName, "opcao");
            verify(caso.Window.activeFocusItem.visualFocus);
            focoAVista(m);
            keyClick(Qt.Key_Return);
            const seguinte = findChild(quiz, "seguinte");
            verify(findChild(quiz, "explicacao").visible);
            compare(caso.Window.activeFocusItem, seguinte);
            verify(seguinte.visualFocus, "o anel mostra onde o Enter vai");
            focoAVista(m);
            keyClick(Qt.Key_Return);
        }
        const repetir = findChild(quiz, "repetir");
        verify(findChild(quiz, "resultado").visible);
        compare(caso.Window.activeFocusItem, repetir);
        verify(repetir.visualFocus);
        focoAVista(m);
        compare(m.pilha.depth, 3);

        keyClick(Qt.Key_Return);
        compare(findChild(quiz, "posicao").text, "Pergunta 1 de " + total);
        compare(caso.Window.activeFocusItem.objectName, "opcao");
        verify(caso.Window.activeFocusItem.visualFocus);
    }

    function test_alt_esquerda_nos_separadores_volta_data() {
        return [{tag: "aula da Academy", modulo: "academy"}, {tag: "portfólio", modulo: "portfolio"}];
    }

    // The tab bar takes Left to move to the tab before; with Alt held, Left goes back, as on every page.
    function test_alt_esquerda_nos_separadores_volta(dados) {
        CenarioPortfolio.guardarLoja(JSON.stringify({versao: 1, transacoes: [], trocaHerdaData: false, paisPorOrigem: {}}));
        const m = abrir();
        const ecra = dados.modulo === "academy" ? abrirAula(m) : abrirModulo(m, dados.modulo);
        const profundidade = m.pilha.depth;
        let separadores = null;
        tryVerify(() => (separadores = findChild(ecra, "separadores")) !== null && separadores.visible);
        separadores.itemAt(1).forceActiveFocus(Qt.TabFocusReason);
        keyClick(Qt.Key_Left, Qt.AltModifier);
        tryCompare(m.pilha, "busy", false);
        compare(m.pilha.depth, profundidade - 1);
    }
}
