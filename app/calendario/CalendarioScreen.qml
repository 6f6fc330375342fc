pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quelvara
import Quelvara.Calendario
import Quelvara.Util
import Quelvara.Widgets

// What is coming: central-bank meetings, Bitcoin events, the next halving and the user's own dates, filtered by kind.
Ecra {
    id: root

    titulo: "Calendário"
    acoes: [
        BotaoIcone {
            objectName: "atualizar"
            enabled: !estado.carregando
            icone: "refresh"
            dica: "Atualizar"
            onClicked: estado.carregar()
        }
    ]

    EstadoCalendario {
        id: estado

        onMensagemAlterada: if (estado.mensagem.length > 0) {
            barra.mostrar(estado.mensagem, 0);
            estado.esquecerMensagem();
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: coluna.height
        flickableDirection: Flickable.VerticalFlick
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: coluna

            x: 16
            width: parent.width - 32
            topPadding: 8
            // Room for the floating button over the footnote.
            bottomPadding: eventoMeu.espaco
            spacing: 12

            Flow {
                width: parent.width
                spacing: 8

                Repeater {
                    model: estado.filtros

                    Chip {
                        id: chip

                        required property filtroCalendario modelData
                        required property int index

                        objectName: "filtro"
                        text: chip.modelData.rotulo
                        icone: chip.modelData.icone
                        marcado: estado.marcados[chip.index]
                        onClicked: estado.alternar(chip.modelData.chave)
                    }
                }
            }
            BusyIndicator {
                objectName: "carregando"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: estado.carregando
                running: estado.carregando
            }
            Label {
                objectName: "vazio"
                width: parent.width
                visible: !estado.carregando && estado.eventos.length === 0
                topPadding: 24
                text: "Sem eventos com estes filtros."
                color: Tema.cinza
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            Repeater {
                model: estado.eventos

                Cartao {
                    id: cartao

                    required property linhaEvento modelData

                    objectName: "evento"
                    width: coluna.width
                    padding: 12

                    Row {
                        width: parent.width
                        spacing: 16

                        Icone {
                            anchors.verticalCenter: parent.verticalCenter
                            nome: cartao.modelData.icone
                            color: cartao.modelData.meu ? Tema.dourado : Tema.laranja
                        }
                        Column {
                            width: parent.width - 40 - 16 - (acao.visible ? acao.width + 16 : 0)
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2

                            Label {
                                objectName: "titulo"
                                width: parent.width
                                text: cartao.modelData.titulo
                                textFormat: Text.PlainText
                                font.bold: true
                                wrapMode: Text.Wrap
                            }
                            Label {
                                objectName: "quando"
                                width: parent.width
                                text: cartao.modelData.detalhe.length > 0 ? cartao.modelData.quando + "\n" + cartao.modelData.detalhe : cartao.modelData.quando
                                textFormat: Text.PlainText
                                color: Tema.cinza
                                font.pixelSize: 13
                                wrapMode: Text.Wrap
                            }
                        }
                        BotaoIcone {
                            id: acao

                            objectName: cartao.modelData.meu ? "apagar" : "fonteOficial"
                            anchors.verticalCenter: parent.verticalCenter
                            visible: cartao.modelData.meu || cartao.modelData.fonte.length > 0
                            icone: cartao.modelData.meu ? "delete" : "open_in_new"
                            dica: cartao.modelData.meu ? "Apagar" : "Fonte oficial"
                            cor: Tema.cinza
                            Accessible.description: cartao.modelData.titulo
                            onClicked: {
                                if (cartao.modelData.meu)
                                    estado.apagar(cartao.modelData.id);
                                else if (!Links.abrir(cartao.modelData.fonte))
                                    barra.mostrar(Links.naoAbriu(cartao.modelData.fonte), 0);
                            }
                        }
                    }
                }
            }
            NotaRodape {
                objectName: "rodape"
                width: parent.width
                texto: estado.rodape
            }
        }
    }

    BotaoFlutuante {
        id: eventoMeu

        objectName: "eventoMeu"
        icone: "add"
        text: "Evento meu"
        onClicked: {
            estado.prepararNovo();
            titulo.texto = "";
            nota.texto = "";
            novo.open();
        }
    }

    Dialogo {
        id: novo

        objectName: "novoEvento"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 48 : 400, 400)
        title: "Novo evento"
        focus: true
        onOpened: titulo.campo.forceActiveFocus()
        onAccepted: estado.guardarNovo(titulo.texto, nota.texto)

        Column {
            width: parent.width
            spacing: 4

            CampoTexto {
                id: titulo

                objectName: "tituloEvento"
                width: parent.width
                rotulo: "Título (ex.: unlock de XYZ)"
                corFundo: Tema.cartao
                onConfirmado: novo.accept()
            }
            CampoTexto {
                id: nota

                objectName: "notaEvento"
                width: parent.width
                rotulo: "Nota (opcional)"
                corFundo: Tema.cartao
                onConfirmado: novo.accept()
            }
            BotaoTexto {
                objectName: "momento"
                icone: "calendar_today"
                text: estado.textoMomento
                onClicked: seletorData.abrir(estado.diaMomento, estado.dataMinima, estado.dataMaxima)
            }
        }

        footer: Item {
            implicitHeight: botoes.implicitHeight + 16

            BotoesDialogo {
                id: botoes

                anchors.right: parent.right
                anchors.rightMargin: 16
                textoConfirmar: "Guardar"
                onCancelar: novo.reject()
                onConfirmar: novo.accept()
            }
        }
    }

    SeletorData {
        id: seletorData

        objectName: "seletorData"
        onEscolhida: dia => {
            estado.escolherDia(dia);
            if (novo.opened)
                seletorHora.abrir(estado.horaMomento, estado.minutoMomento);
        }
    }

    SeletorHora {
        id: seletorHora

        objectName: "seletorHora"
        onEscolhida: (hora, minuto) => estado.escolherHora(hora, minuto)
        onCancelada: estado.horaDispensada()
    }

    BarraMensagem {
        id: barra
    }
}
