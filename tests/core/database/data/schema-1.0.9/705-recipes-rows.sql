-- The document types and the root folders of the four archives.
insert into DOC_TYPES (DOC_TYPE_ID, DOC_TYPE_NAME) values (21, 'Рецепт');
insert into DOC_TYPES (DOC_TYPE_ID, DOC_TYPE_NAME) values (22, 'Премикс');
insert into DOC_TYPES (DOC_TYPE_ID, DOC_TYPE_NAME) values (23, 'Концентрат');
insert into DOC_TYPES (DOC_TYPE_ID, DOC_TYPE_NAME) values (24, 'Рацион');

insert into DOC_GROUPS (DOC_GROUP_ID, PARENT, DOC_GROUP_NAME, SEQUENCE_ID) values (2, null, 'Рецепты', 2);
insert into DOC_GROUPS (DOC_GROUP_ID, PARENT, DOC_GROUP_NAME, SEQUENCE_ID) values (3, null, 'Концентраты', 3);
insert into DOC_GROUPS (DOC_GROUP_ID, PARENT, DOC_GROUP_NAME, SEQUENCE_ID) values (4, null, 'Премиксы', 4);
insert into DOC_GROUPS (DOC_GROUP_ID, PARENT, DOC_GROUP_NAME, SEQUENCE_ID) values (5, null, 'Рационы', 5);

-- The product types that come with the program.
insert into PRODTYPES (PRODTYPE_ID, PRODTYPE_NAME, PROCESSING_NAME, PROD_OVER_PRICE, SEQUENCE_ID)
  values (1, 'Рассыпной', 'Смешивание', 0, 1);
insert into PRODTYPES (PRODTYPE_ID, PRODTYPE_NAME, PROCESSING_NAME, PROD_OVER_PRICE, SEQUENCE_ID)
  values (2, 'Гранулированный', 'Гранулирование', 0, 2);
insert into PRODTYPES (PRODTYPE_ID, PRODTYPE_NAME, PROCESSING_NAME, PROD_OVER_PRICE, SEQUENCE_ID)
  values (3, 'Крупка', 'Гранулирование и измельчение', 0, 3);
