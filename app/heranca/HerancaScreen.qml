pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quelvara
import Quelvara.Heranca
import Quelvara.Widgets

// The inheritance plan: where the assets are, how the family reaches the access and who can help; saved on this
// device and exported as a PDF to print. Texts that look like secrets are refused.
Ecra {
    id: root

    // A heading with its "Adicionar" button.
    component Seccao: RowLayout {
        id: seccao

        required property string texto

        signal adicionar

        Label {
            Layout.fillWidth: true
            text: seccao.texto
            font.bold: true
            font.pixelSize: 16
            wrapMode: Text.Wrap
        }
        BotaoTexto {
            objectName: "adicionar"
            icone: "add"
            text: "Adicionar"
            leftPadding: 12
            onClicked: seccao.adicionar()
        }
    }

    // One asset or person: tapping it opens its editor, the bin removes it at once.
    component CartaoLinha: ItemDelegate {
        id: cartao

        required property linhaPlano linha
        required property string icone
        required property color corIcone

        signal apagar

        padding: 12
        // Rows of a list take no focus by default; each opens its editor, also from the keyboard.
        focusPolicy: Qt.StrongFocus
        text: cartao.linha.titulo
        Accessible.description: cartao.linha.subtitulo
        background: Rectangle {
            color: Tema.cartao
            radius: Tema.raioCartao
        }
        contentItem: RowLayout {
            spacing: 16

            Icone {
                nome: cartao.icone
                color: cartao.corIcone
            }
            Column {
                Layout.fillWidth: true
                spacing: 2

                Label {
                    objectName: "titulo"
                    width: parent.width
                    text: cartao.text
                    textFormat: Text.PlainText
                    font.pixelSize: 15
                    wrapMode: Text.Wrap
                }
                Label {
                    objectName: "subtitulo"
                    width: parent.width
                    visible: cartao.linha.subtitulo.length > 0
                    text: cartao.linha.subtitulo
                    textFormat: Text.PlainText
                    color: Tema.cinza
                    font.pixelSize: 13
                    wrapMode: Text.Wrap
                }
            }
            BotaoIcone {
                objectName: "apagar"
                icone: "delete_outline"
                dica: "Apagar"
                cor: Tema.cinza
                Accessible.description: cartao.linha.titulo
                onClicked: cartao.apagar()
            }
        }
    }

    // The asset and person editors: a title, the fields, "Cancelar" and "OK"; the fields scroll in a small window.
    component Editor: Dialogo {
        id: editor

        signal ok

        function confirmar() {
            editor.ok();
            editor.accept();
        }

        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 32 : 480, 480)
        padding: 24
        topPadding: 16

        footer: Item {
            implicitHeight: botoes.implicitHeight + 16

            BotoesDialogo {
                id: botoes

                anchors.right: parent.right
                anchors.rightMargin: 16
                onCancelar: editor.reject()
                onConfirmar: editor.confirmar()
            }
        }
    }

    function editarAtivo(indice: int) {
        const ficha = estado.fichaAtivo(indice);
        editorAtivo.indice = indice;
        editorAtivo.title = ficha.titulo;
        editorAtivo.tipoEscolhido = "";
        tipo.escolhida = ficha.campos[0];
        onde.texto = ficha.campos[1];
        comoAceder.texto = ficha.campos[2];
        notas.texto = ficha.campos[3];
        editorAtivo.open();
        onde.campo.forceActiveFocus();
    }

    function editarPessoa(indice: int) {
        const ficha = estado.fichaPessoa(indice);
        editorPessoa.indice = indice;
        editorPessoa.title = ficha.titulo;
        nome.texto = ficha.campos[0];
        contacto.texto = ficha.campos[1];
        papel.texto = ficha.campos[2];
        editorPessoa.open();
        nome.campo.forceActiveFocus();
    }

    titulo: "Plano de herança"
    acoes: [
        BotaoIcone {
            objectName: "guardar"
            enabled: estado.carregado
            icone: "save"
            dica: "Guardar"
            onClicked: estado.guardar()
        }
    ]

    EstadoHeranca {
        id: estado

        onAviso: texto => mensagem.mostrar(texto, 0)
        onSegredo: texto => {
            avisoSegredo.texto = texto;
            avisoSegredo.open();
        }
    }

    BusyIndicator {
        objectName: "carregando"
        anchors.centerIn: parent
        visible: !estado.carregado && estado.erro.length === 0
        running: visible
    }

    CartaoResultado {
        objectName: "erro"
        x: 16
        y: 8
        width: parent.width - 32
        visible: estado.erro.length > 0
        titulo: "Não foi possível abrir o plano"
        avisos: [estado.erro]
    }

    Flickable {
        objectName: "plano"
        anchors.fill: parent
        visible: estado.carregado
        contentHeight: coluna.height
        flickableDirection: Flickable.VerticalFlick
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: coluna

            x: 16
            width: parent.width - 32
            topPadding: 8
            spacing: 12

            CartaoResultado {
                width: parent.width
                titulo: "Porquê"
                avisos: ["Se te acontecer alguma coisa, a tua família precisa de saber que tens cripto, onde está e como lá chegar. Sem isto, os fundos podem perder-se para sempre.", "Este plano NUNCA guarda seeds, chaves nem passwords — a app bloqueia se tentares escrevê-las."]
            }
            CampoTexto {
                objectName: "titular"
                width: parent.width
                rotulo: "O teu nome"
                texto: estado.titular
                onEditado: texto => estado.titular = texto
            }
            Seccao {
                objectName: "seccaoAtivos"
                width: parent.width
                texto: "Onde estão os ativos"
                onAdicionar: root.editarAtivo(-1)
            }
            Label {
                objectName: "dicaAtivos"
                width: parent.width
                visible: estado.ativos.length === 0
                text: "Ex.: Corretora · Binance · \"conta no email pessoal; 2FA no telemóvel\""
                color: Tema.cinza
                wrapMode: Text.Wrap
            }
            Repeater {
                model: estado.ativos

                CartaoLinha {
                    id: ativo

                    required property linhaPlano modelData
                    required property int index

                    objectName: "ativo"
                    width: coluna.width
                    linha: ativo.modelData
                    icone: "account_balance_wallet"
                    corIcone: Tema.laranja
                    onClicked: root.editarAtivo(ativo.index)
                    onApagar: estado.removerAtivo(ativo.index)
                }
            }
            Seccao {
                objectName: "seccaoPessoas"
                width: parent.width
                texto: "Pessoas de confiança"
                onAdicionar: root.editarPessoa(-1)
            }
            Repeater {
                model: estado.pessoas

                CartaoLinha {
                    id: pessoa

                    required property linhaPlano modelData
                    required property int index

                    objectName: "pessoa"
                    width: coluna.width
                    linha: pessoa.modelData
                    icone: "person"
                    corIcone: Tema.dourado
                    onClicked: root.editarPessoa(pessoa.index)
                    onApagar: estado.removerPessoa(pessoa.index)
                }
            }
            CampoTexto {
                objectName: "mensagemFamilia"
                width: parent.width
                rotulo: "Mensagem para a família (opcional)"
                linhas: 4
                texto: estado.mensagemFamilia
                onEditado: texto => estado.mensagemFamilia = texto
            }
            BotaoOcupado {
                objectName: "pdf"
                text: "Gerar PDF para imprimir"
                icone: "picture_as_pdf"
                ocupado: estado.ocupado
                onClicked: estado.gerarPdf()
            }
            CartaoResultado {
                width: parent.width
                titulo: "O PDF inclui também os passos para a família"
                avisos: ["Como contactar as corretoras, como recuperar as carteiras com a seed, cuidado com falsos \"serviços de recuperação\" e falar com um contabilista antes de mexer nos fundos."]
            }
            NotaRodape {
                objectName: "nota"
                width: parent.width
                texto: estado.nota
            }
        }
    }

    Editor {
        id: editorAtivo

        property int indice: -1
        // Empty while the drop-down is left alone, so a kind written as free text is kept.
        property string tipoEscolhido

        objectName: "editorAtivo"
        onOk: estado.aplicarAtivo(editorAtivo.indice, editorAtivo.tipoEscolhido, onde.texto, comoAceder.texto, notas.texto)

        CampoEscolha {
            id: tipo

            objectName: "tipo"
            width: parent.width
            rotulo: "Tipo"
            opcoes: estado.tiposAtivo
            onEscolher: (indice, texto) => {
                editorAtivo.tipoEscolhido = texto;
                tipo.escolhida = texto;
            }
        }
        CampoTexto {
            id: onde

            objectName: "onde"
            width: parent.width
            corFundo: Tema.cartao
            rotulo: "Onde (ex.: Binance, Ledger Nano X)"
            onConfirmado: editorAtivo.confirmar()
        }
        CampoTexto {
            id: comoAceder

            objectName: "comoAceder"
            width: parent.width
            corFundo: Tema.cartao
            rotulo: "Como chegar ao acesso"
            linhas: 3
            ajuda: "Ex.: \"seed em papel no cofre do banco\"\nNUNCA a seed nem passwords."
        }
        CampoTexto {
            id: notas

            objectName: "notas"
            width: parent.width
            corFundo: Tema.cartao
            rotulo: "Notas (ex.: BTC e ETH)"
            onConfirmado: editorAtivo.confirmar()
        }
    }

    Editor {
        id: editorPessoa

        property int indice: -1

        objectName: "editorPessoa"
        onOk: estado.aplicarPessoa(editorPessoa.indice, nome.texto, contacto.texto, papel.texto)

        CampoTexto {
            id: nome

            objectName: "nome"
            width: parent.width
            corFundo: Tema.cartao
            rotulo: "Nome"
            onConfirmado: editorPessoa.confirmar()
        }
        CampoTexto {
            id: contacto

            objectName: "contacto"
            width: parent.width
            corFundo: Tema.cartao
            rotulo: "Contacto (telefone ou email)"
            onConfirmado: editorPessoa.confirmar()
        }
        CampoTexto {
            id: papel

            objectName: "papel"
            width: parent.width
            corFundo: Tema.cartao
            rotulo: "Como pode ajudar (ex.: percebe de cripto)"
            onConfirmado: editorPessoa.confirmar()
        }
    }

    Dialogo {
        id: avisoSegredo

        property string texto

        objectName: "avisoSegredo"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 32 : 400, 400)
        padding: 24
        // Drawn below the warning's icon; the title names the dialog for a screen reader.
        title: "Não escrevas segredos aqui"
        header: null

        Column {
            spacing: 16

            Icone {
                nome: "gpp_bad"
                tamanho: 40
                color: Tema.vermelho
            }
            Label {
                width: parent.width
                text: avisoSegredo.title
                font.pixelSize: 20
                font.weight: Font.Medium
                wrapMode: Text.Wrap
            }
            Label {
                objectName: "corpo"
                width: parent.width
                text: avisoSegredo.texto
                textFormat: Text.PlainText
                color: Tema.cinza
                wrapMode: Text.Wrap
            }
        }

        footer: Item {
            implicitHeight: entendi.implicitHeight + 16

            Button {
                id: entendi

                objectName: "entendi"
                anchors.right: parent.right
                anchors.rightMargin: 16
                flat: true
                Material.foreground: Tema.laranja
                text: "Entendi"
                onClicked: avisoSegredo.close()
            }
        }
        onOpened: entendi.forceActiveFocus()
    }

    BarraMensagem {
        id: mensagem
    }
}
